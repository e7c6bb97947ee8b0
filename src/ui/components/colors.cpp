/*
 * Turns colour pairs and palette roles into concrete colours for the current scheme and tells
 * long-lived users when to take them again. The colour functions keep no results: they read
 * gScheme, and the palette and accent ones also the shared AppearanceStore, at each call. Setting
 * the scheme only stores it; followers registered with followLook run again when notifyLookChanged
 * is called, so that call has to come after the new state is in place. makeWidgetPalette takes its
 * scheme, background and tone as arguments instead.
 */
#include "ui/components/colors.h"

#include <algorithm>

#include <QObject>

#include "platform/keyed_signal.h"
#include "ui/components/appearance_store.h"
#include "ui/components/readable_ink.h"

namespace quelto {

namespace {

ColorScheme gScheme = ColorScheme::dark;

// The primary and secondary inks of text on the palette's backgrounds.
constexpr ColorPair kPrimaryInk{0xF4F1EA, 0x1F2329};
constexpr ColorPair kSecondaryInk{0x9BA6B7, 0x686B72};

// Built on first use, so it is ready whichever caller comes first, be it a follower or a
// notification.
KeyedSignal<>& lookSignal() {
  static KeyedSignal<> signal;
  return signal;
}

// Lives as a child of its owner, so the follower goes with it.
class LookFollower : public QObject {
 public:
  LookFollower(QObject* owner, std::function<void()> apply) : QObject(owner) {
    // The key has to match the one notifyLookChanged emits, or the follower is not called.
    watch_ = lookSignal().connect("look", std::move(apply));
  }

 private:
  Subscription watch_;
};

}  // namespace

ColorScheme currentColorScheme() { return gScheme; }

void setCurrentColorScheme(ColorScheme scheme) { gScheme = scheme; }

QColor toQColor(Rgb value) {
  // Takes the bytes from the top down: 0x9BA6B7 gives red 155, green 166 and blue 183.
  return QColor::fromRgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                         static_cast<int>(value & 0xFF));
}

QColor withOpacity(QColor color, double opacity) {
  // Replaces the alpha rather than scaling it, so a caller that fades an already translucent
  // colour multiplies first. Values out of range are clamped: 1.2 becomes 1.
  color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  return color;
}

QColor dynamicColor(ColorPair pair) { return toQColor(resolveColor(pair, gScheme)); }

namespace Color {

QColor palette(PaletteColor color) {
  // Two choices in turn: the store's dark background selects the pair for the role, then the
  // current scheme selects the colour within the pair.
  return dynamicColor(paletteColorPair(color, AppearanceStore::shared().darkBackground()));
}

QColor appBackground() { return palette(PaletteColor::appBackground); }
QColor cardFill() { return palette(PaletteColor::cardFill); }
QColor mutedInk() { return palette(PaletteColor::mutedInk); }
QColor cardStroke() { return palette(PaletteColor::cardStroke); }
QColor subtleFill() { return palette(PaletteColor::subtleFill); }
QColor positive() { return palette(PaletteColor::positive); }
QColor negative() { return palette(PaletteColor::negative); }
QColor highlight() { return palette(PaletteColor::highlight); }
QColor onAccent() { return palette(PaletteColor::onAccent); }
QColor accent() { return dynamicColor(accentColorPair(AppearanceStore::shared().accentTone())); }

}  // namespace Color

QColor habitColor(HabitColor color) { return dynamicColor(habitColorPair(color)); }

QColor primaryTextColor() { return dynamicColor(kPrimaryInk); }

QColor secondaryTextColor() { return dynamicColor(kSecondaryInk); }

RowInks listRowInks(bool selected) {
  if (selected) return {Color::onAccent(), Color::onAccent()};
  return {primaryTextColor(), secondaryTextColor()};
}

QColor inkColor(Ink ink) {
  switch (ink) {
    case Ink::positive:
      return Color::positive();
    case Ink::negative:
      return Color::negative();
    case Ink::mutedInk:
      return Color::mutedInk();
    case Ink::highlight:
      return Color::highlight();
    case Ink::accent:
      return Color::accent();
    // Leaves the switch for the shared return, which also covers a value outside the enum. Without
    // a default label, a compiler can warn when a new ink is not handled.
    case Ink::white:
      break;
  }
  return QColor(Qt::white);
}

QColor tintColor(Tint tint) { return withOpacity(inkColor(tint.ink), tint.opacity); }

void followLook(QObject* owner, std::function<void()> apply) {
  if (owner == nullptr || !apply) return;
  // Runs before the move below, which hands the function over and may leave `apply` empty. The
  // follower is a child of `owner`, which deletes it; a second call for the same owner adds
  // another follower and does not replace the first.
  apply();
  new LookFollower(owner, std::move(apply));
}

// Qt's `emit` keyword would swallow the signal's member of that name.
#pragma push_macro("emit")
#undef emit
void notifyLookChanged() { lookSignal().emit("look"); }
#pragma pop_macro("emit")

QPalette makeWidgetPalette(ColorScheme scheme, DarkBackground background, AccentTone tone) {
  const auto value = [&](PaletteColor color) {
    return toQColor(resolveColor(paletteColorPair(color, background), scheme));
  };
  const QColor window = value(PaletteColor::appBackground);
  const QColor card = value(PaletteColor::cardFill);
  const QColor subtle = value(PaletteColor::subtleFill);
  const QColor stroke = value(PaletteColor::cardStroke);
  const QColor text = toQColor(resolveColor(kPrimaryInk, scheme));
  const QColor secondary = toQColor(resolveColor(kSecondaryInk, scheme));
  const QColor accent = toQColor(resolveColor(accentColorPair(tone), scheme));
  const QColor onAccent = value(PaletteColor::onAccent);

  QPalette palette;
  // setColor touches just the group it is given, so each role is set for all three; a group left
  // out would keep the default palette's colour.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor ink = disabled ? withOpacity(text, 0.4) : text;
    palette.setColor(group, QPalette::Window, window);
    palette.setColor(group, QPalette::WindowText, ink);
    palette.setColor(group, QPalette::Base, card);
    palette.setColor(group, QPalette::AlternateBase, subtle);
    palette.setColor(group, QPalette::Text, ink);
    palette.setColor(group, QPalette::PlaceholderText, secondary);
    palette.setColor(group, QPalette::Button, card);
    // The accent is matched against the card colour because Button is filled with it. A disabled
    // button drops the accent and takes the faded text ink.
    palette.setColor(group, QPalette::ButtonText, disabled ? withOpacity(text, 0.4) : readableInk(accent, card));
    palette.setColor(group, QPalette::BrightText, onAccent);
    palette.setColor(group, QPalette::ToolTipBase, card);
    // Takes the full ink in the disabled group too, unlike the other text roles.
    palette.setColor(group, QPalette::ToolTipText, text);
    palette.setColor(group, QPalette::Highlight, accent);
    palette.setColor(group, QPalette::HighlightedText, onAccent);
    palette.setColor(group, QPalette::Link, accent);
    palette.setColor(group, QPalette::LinkVisited, accent);
    palette.setColor(group, QPalette::Light, subtle);
    palette.setColor(group, QPalette::Midlight, stroke);
    palette.setColor(group, QPalette::Mid, stroke);
    // A factor of 130 divides the colour's HSV value by 1.3, so a value of 130 becomes 100.
    palette.setColor(group, QPalette::Dark, stroke.darker(130));
    palette.setColor(group, QPalette::Shadow, QColor(0, 0, 0, 60));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The Accent role exists only from Qt 6.6 on, so the line would not compile with an older Qt.
    palette.setColor(group, QPalette::Accent, accent);
#endif
  }
  return palette;
}

}  // namespace quelto
