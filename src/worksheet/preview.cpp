#include "worksheet/preview.h"

#include <algorithm>

#include "worksheet/sheet_renderer.h"

namespace xingya::worksheet {

namespace {

// The rows from the top of the block whose preview is no taller than kMaxPreviewHeight (at
// least the first row).
sheet::Range rows_that_fit(const SheetGeometry& geometry, sheet::Range block) {
  const auto preview_height = [&geometry, block](int last_row) {
    sheet::Range rows = block;
    rows.last_row = last_row;
    return preview_size(picture_size(geometry, rows)).height();
  };
  if (preview_height(block.last_row) <= kMaxPreviewHeight) return block;
  int fits = block.first_row;
  int too_tall = block.last_row;
  while (too_tall - fits > 1) {
    const int middle = fits + (too_tall - fits) / 2;
    (preview_height(middle) <= kMaxPreviewHeight ? fits : too_tall) = middle;
  }
  block.last_row = fits;
  return block;
}

}  // namespace

QSize preview_size(QSize picture) {
  if (picture.width() <= 0 || picture.height() < 0) return {};
  const long long height =
      static_cast<long long>(picture.height()) * kPreviewWidth / picture.width();
  return {kPreviewWidth, static_cast<int>(height)};
}

QImage preview_picture(const QImage& picture) {
  const QSize size = preview_size(picture.size());
  if (size.isEmpty()) return {};
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage sheet_preview(const sheet::Sheet& sheet) {
  const auto block = sheet.used_range();
  if (!block) return {};
  const SheetGeometry geometry(sheet, *block);
  const sheet::Range shown = rows_that_fit(geometry, *block);
  const QSize natural = picture_size(geometry, shown);
  const QSize size = preview_size(natural);
  if (size.isEmpty()) return {};
  // Smoothing keeps an ordinary sheet's hairlines and texts as they always looked; past a few
  // pages, drawing the whole sheet at full size first costs more than the picture is worth.
  const bool ordinary =
      size.height() <= kMaxPreviewHeight &&
      static_cast<long long>(natural.width()) * natural.height() <= kSmoothScaledPixels;
  if (ordinary) return preview_picture(render_part(sheet, geometry, shown, natural));
  const QSizeF scale(static_cast<double>(size.width()) / natural.width(),
                     static_cast<double>(size.height()) / natural.height());
  // Only a row taller than the whole preview, on a sheet of next to no width, is cut.
  const QSize cut(size.width(), std::min(size.height(), kMaxPreviewHeight));
  return render_part(sheet, geometry, shown, cut, scale);
}

}  // namespace xingya::worksheet
