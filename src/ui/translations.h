// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QTranslator>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QCoreApplication;

namespace zentha::ui {

// A fixed text of the game or the book in the user's language, looked up by its English text
// in the context; a text without a translation (or with a NUL, which no key holds) comes back
// as it is.
QString TranslatedText(const char* context, std::string_view text);

// The window's translation into a language, with Qt's own for its standard buttons and
// dialogs. English, and every language without a translation, installs nothing: the window
// keeps its own texts.
class Translations {
 public:
  // Installs into `app` what there is for `locale`'s languages (QLocale::system(): LANGUAGE,
  // then LC_ALL, LC_MESSAGES, LANG).
  Translations(QCoreApplication& app, const QLocale& locale);
  // The same for a list of languages in the user's order ("es", "fr-FR", "en-US"): the first
  // with a translation, unless English comes before it.
  Translations(QCoreApplication& app, const QStringList& languages);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Whether the window's own texts are translated.
  bool translated() const { return translated_; }

 private:
  QCoreApplication& app_;
  std::vector<std::unique_ptr<QTranslator>> installed_;
  bool translated_ = false;
  // The default locale before this translation set its own, to be given back.
  std::optional<QLocale> previous_default_;
};

}  // namespace zentha::ui
