#pragma once

#include <QImage>
#include <QSize>

namespace xingya::worksheet {

// yulan_picture_size_width: the preview is this wide, narrower pictures are enlarged.
inline constexpr int kPreviewWidth = 600;

// 600 x floor(H / (W / 600)), computed in whole numbers (1234x1000 gives 600x486). An empty
// size for a picture without width.
QSize preview_size(QSize picture);

// The picture smoothly scaled to preview_size.
QImage preview_picture(const QImage& picture);

}  // namespace xingya::worksheet
