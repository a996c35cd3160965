#include "worksheet/preview.h"

namespace xingya::worksheet {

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

}  // namespace xingya::worksheet
