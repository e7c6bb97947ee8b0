/*
 * Turns a title into a usable file name and hands a picture to the clipboard and to a PNG file.
 * The name is built in a fixed order: replace characters, trim the ends, limit the length, then
 * fall back if nothing is left.
 */
#include "ui/habits/habit_share_file.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>

#include "domain/localization.h"
#include "ui/components/file_dialogs.h"

namespace quelto {
namespace {

// Bytes of the name before ".png", well under the usual 255-byte limit.
constexpr std::size_t kMaxNameBytes = 120;

// Takes an unsigned char because UTF-8 bytes from 0x80 up could be negative as plain char and
// would then count as control characters.
bool refused(unsigned char c) {
  if (c < 0x20 || c == 0x7f) return true;
  switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|': return true;
    default: return false;
  }
}

}  // namespace

std::string sharePreviewTitle(std::string_view habitTitle, bool hideTitle) {
  return hideTitle ? localized("Tovi") : std::string(habitTitle);
}

std::string shareFileName(std::string_view previewTitle) {
  std::string name;
  for (const char c : previewTitle) name.push_back(refused(static_cast<unsigned char>(c)) ? '_' : c);
  // For example, "..a/b. " has become "..a_b. " by now and leaves here and the next lines as
  // "a_b".
  const std::size_t first = name.find_first_not_of(". ");
  name = first == std::string::npos ? std::string() : name.substr(first);
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  if (name.size() > kMaxNameBytes) {
    // Cut on a character boundary of the UTF-8 text.
    std::size_t cut = kMaxNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    // If a two-byte character fills bytes 119 and 120, the cut has moved back from 120 to 119 and
    // the character is dropped whole.
    name.resize(cut);
  }
  if (name.empty()) name = "Tovi";
  return name + ".png";
}

bool saveAndCopySharePicture(const QImage& picture, std::string_view previewTitle, QWidget* parent) {
  // Done before the dialog opens, so cancelling returns false but still leaves the picture on the
  // clipboard.
  QGuiApplication::clipboard()->setImage(picture);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString suggested = QDir(folder).filePath(QString::fromStdString(shareFileName(previewTitle)));
  const QString path = chooseFileToSave(parent, QString::fromStdString(localized("Поделиться картинкой")), suggested,
                                       QStringLiteral("PNG (*.png)"));
  if (path.isEmpty()) return false;
  return picture.save(path, "PNG");
}

}  // namespace quelto
