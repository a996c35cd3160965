#pragma once

#include <QPushButton>
#include <array>

#include "app/type_buttons.h"

namespace xingya::app {

class App;

// A text button that also reports a press of the right mouse button (the type buttons' right
// click is a press, handled here rather than through a context menu).
class TypeButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 signals:
  void right_pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The pages in tab order; each tab button runs the action show_<page without "fm_">.
inline constexpr std::array<const char*, 5> kGradePages = {"fm_class_1", "fm_class_2", "fm_class_3",
                                                           "fm_class_3_xia", "fm_class_4"};

// Builds the tab strip (widget "grade_tab_strip", buttons "b_show_class_1" ...) in the main
// window's tab strip area and the five pages (widgets named as kGradePages, type buttons
// "b_" + generator id) in its page area, showing 一年级. Registers the actions show_class_1
// ... show_class_4 and every range dialog's opener (install_range_dialogs). Installing again
// replaces what an earlier call built.
void install_grade_tabs(App& app, TypeCommands commands);

// The click handling of one type button by its table row, shared by the grade pages and the
// type windows: a range dialog's opener (and its twin's on a right press) where the dialog is
// installed, else the generator on a left click and the list builder on a right press.
void bind_type_button(App& app, TypeButton* button, const TypeButtonSpec& spec,
                      const TypeCommands& commands);

}  // namespace xingya::app
