#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

namespace xingya::app {

// What the type buttons and range dialogs start. The names are the documented ones: a
// single-type generator's id ("in10_lianjia", "chenfa_intable", "bidaxiao") and a list
// builder's name ("append_in10_lianjia", "append_bidaxiao"). An empty function does nothing.
struct TypeCommands {
  std::function<void(const std::string& id)> run_single;
  std::function<void(const std::string& builder)> append;
};

// One button of a grade page. A button with a range dialog opens it on a left click (its
// confirm runs `command`) and, when it has a builder, the dialog's mixed-sheet twin on a right
// click (its confirm runs `builder`); other buttons run them directly.
struct TypeButtonSpec {
  const char* label;
  const char* command;  // single-type generator
  const char* builder;  // list builder, nullptr: a right click does nothing
  const char* dialog;   // plain range dialog, nullptr when the type takes no typed bound
};

inline constexpr int kButtonsPerPage = 36;
inline constexpr int kGridRows = 12;

// The four filled pages in tab order (一年级, 二年级, 三年级上册, 下册), each 36 buttons in
// table order; a page fills its 12 x 3 grid column by column.
using TypePage = std::span<const TypeButtonSpec, kButtonsPerPage>;
std::array<TypePage, 4> type_pages();

}  // namespace xingya::app
