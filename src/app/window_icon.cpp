/*
 * Builds the window icon from a PNG embedded in the source as base64 text, so no image file or Qt
 * resource has to ship with the program.
 */
#include "app/window_icon.h"

#include <QByteArray>
#include <QPixmap>

namespace xingya::app {
namespace {

// 32x32 PNG: a white star over a green sprout on an orange tile.
constexpr char kXingyaIconPng[] =
    "iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAYAAABzenr0AAAACXBIWXMAAA7EAAAOxAGVKw4bAAAC0UlEQVRYhcWXT0"
    "hUQRzHP7Ou7rap/dlcxb+QqWBR0SGlBL16MSwoIiGwNRAs6BJ0SLNTHbuWCYFe+3OwUIzMjiGBoJJGSa3oGh7S9ant"
    "6uswz3bRdd/MsuUXhmHm9+f7fTO/ee8N7DJE7MDswEE5fkyaERwFMlPEE8JkDEE3k3SJTja2CTCfUUA6PZjUpYg0Pg"
    "RDhGkSV5kBcID15E56tcm9VeA9rSfApI50eswOye0AoBw/UKuXCahog/I27TBM6ixOS4BJs3YSdy4UX4SSS+D2JSOi"
    "OSpAFpweSv3gyJCt1K8vwOJ0WEO9ahdOKGuNjsta5ZweMmMF6KHwHHgKomNPIRQ2JJVKX4BIg4ob2+crbkqbJuKvm6"
    "cADl8Dd44sMJdP9m4fuLxseX9J+GrhchjWFmB1XrY1q1/9CV+fgjGjKMCYgfAvOH4vPtmOEOA6JNu+SmvOhJFbcckh"
    "0RZ8fgTD52F9RUPAFqyvwHCjzLUDEtdA4CUM1spl1MVqUMYGXiV0sy/ChY8wUA2LE+rkixPQXy1jbaB2CkLfYOAsGA"
    "F7XyMAA2dgeVoptfoxjISsE2CDjIMQWVZOqy7gwElI22Pv5/TA/hP/QEBOjbIrPnXf5AUsT8P7Btm27reGWMUviIgm"
    "3fgN4w9h/AFEDDkXfAuVd6Dytvw65tTIGEzbzGorkHVEvoZn+6HvGIy2Q8RATIGYQgoZvStts/3yXyGrVCm12grsLY"
    "EPF+DHCxI+1dIUvKuHokYZs/QlNQLmAoO0L8AbA+bXwZcG9Z6o/Xow1mZSH3zOfS/kKWQXAGZv4s069R0+ralIjYlx"
    "wUixDfkVxGYNhPTSpwQhiP6UjiXyfJ0PLdlQ5IQMIfuW7Kg9nq0v34be4pS7JOgGqnbyzXPC49zt808WZR/PZgvJaa"
    "3AJF0IhpJIkxwEQ0zS9VeA6GSDME3/RcTm1cy6H+765XTX8QeD6szs1+z9qAAAAABJRU5ErkJggg==";

}  // namespace

// Decodes the embedded text again on every call and returns the result wrapped in a fresh QIcon.
QIcon window_icon() {
  QPixmap pixmap;
  // If the bytes do not decode to a valid PNG, loadFromData returns false and leaves the pixmap
  // null. The QIcon built from it is then null too, so the window simply shows no custom icon.
  pixmap.loadFromData(QByteArray::fromBase64(QByteArray(kXingyaIconPng)), "PNG");
  return QIcon(pixmap);
}

}  // namespace xingya::app
