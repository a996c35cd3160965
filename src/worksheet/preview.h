#pragma once

#include <QImage>
#include <QSize>

#include "spreadsheet/sheet.h"

namespace xingya::worksheet {

// yulan_picture_size_width: the preview is this wide, narrower pictures are enlarged.
inline constexpr int kPreviewWidth = 600;

// The tallest preview, 20 MB: some nine printed pages, fourteen screens of the output pane. A
// sheet whose preview would be taller is shown from its top down to the last whole row that
// fits, so a list of every type does not become a picture of gigabytes.
inline constexpr int kMaxPreviewHeight = 8192;

// 600 x floor(H / (W / 600)), computed in whole numbers (1234x1000 gives 600x486). An empty
// size for a picture without width.
QSize preview_size(QSize picture);

// The picture smoothly scaled to preview_size.
QImage preview_picture(const QImage& picture);

// A sheet whose picture at 96 dpi has at most this many pixels (8 MB, some three printed pages)
// is drawn at that size and scaled smoothly, as every preview used to be; a larger one is drawn
// at the preview's scale directly.
inline constexpr long long kSmoothScaledPixels = 2LL * 1024 * 1024;

// The preview of the sheet's used range (up to kMaxPreviewHeight): an ordinary sheet's is
// preview_picture(render_sheet(sheet)); a long sheet's is drawn at its final scale, so that its
// cost follows the picture shown, not the sheet. Null for a sheet without a used range.
QImage sheet_preview(const sheet::Sheet& sheet);

}  // namespace xingya::worksheet
