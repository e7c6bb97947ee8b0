#pragma once

#include <string>
#include <string_view>

class QImage;
class QWidget;

namespace quelto {

// The title the shared picture goes out under: the product's name when the
// habit's name is hidden, the habit's title otherwise.
std::string sharePreviewTitle(std::string_view habitTitle, bool hideTitle);

// The suggested file name of the saved picture: the preview title with the
// characters a file name must not hold (path separators, control
// characters and the ones other systems refuse) replaced by "_", leading
// dots and spaces dropped so it is neither hidden nor a step up, cut to a
// safe length, and ".png" added. An empty result falls back to "Tovi.png".
std::string shareFileName(std::string_view previewTitle);

// Asks where to save the picture, suggesting `previewTitle`'s file name,
// and writes it as PNG; also puts the picture on the clipboard. Returns
// whether a file was written.
bool saveAndCopySharePicture(const QImage& picture, std::string_view previewTitle, QWidget* parent);

}  // namespace quelto
