// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QTranslator>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QCoreApplication;

namespace zentha::ui {

// The window's translation into a language, with Qt's own for its standard buttons and
// dialogs. English, and every language without a translation, installs nothing: the window
// keeps its own texts.
// A fixed text of the game or the book in the user's language, looked up by its English text
// in the context; a text without a translation (or with a NUL, which no key holds) comes back
// as it is.
QString TranslatedText(const char* context, std::string_view text);

class Translations {
 public:
  // Installs into `app` what there is for `locale`.
  Translations(QCoreApplication& app, const QLocale& locale);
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
