// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <string>

namespace zentha::ui {

// Looks up fixed texts through the translators installed in the application, which a Translations
// object adds when built and takes out again when destroyed.
QString TranslatedText(const char* context, std::string_view text) {
  const std::string key(text);
  if (key.find('\0') != std::string::npos) {
    // The lookup takes a C string, which would end at the NUL, so such a text skips it and keeps
    // its full length.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  return QCoreApplication::translate(context, key.c_str());
}

Translations::Translations(QCoreApplication& app, const QLocale& locale)
    : Translations(app, locale.uiLanguages()) {}

Translations::Translations(QCoreApplication& app, const QStringList& languages) : app_(app) {
  auto own = std::make_unique<QTranslator>();
  // The user's languages in their order; English, the window's own, ends the search, so that
  // LANGUAGE=en_US:de keeps English. Built into the program (":/i18n/zentha-sudoku_de.qm").
  for (const QString& language : languages) {
    const QLocale choice(language);
    if (choice.language() == QLocale::English || choice.language() == QLocale::C) return;
    if (own->load(choice, QStringLiteral("zentha-sudoku"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
      translated_ = true;
      break;
    }
  }
  if (!translated_) return;
  // The translation found may be a later choice of the list (LANGUAGE=es:fr finds French):
  // the procedure, Hint and the help, which follow the default locale, then speak the same
  // language as the window, and so do Qt's own buttons.
  const QLocale spoken(own->language());
  if (spoken.language() != QLocale().language()) {
    previous_default_ = QLocale();
    QLocale::setDefault(spoken);
  }
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(spoken, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(qt.get());
    installed_.push_back(std::move(qt));
  }
  app.installTranslator(own.get());
  installed_.push_back(std::move(own));
}

Translations::~Translations() {
  for (const auto& translator : installed_) app_.removeTranslator(translator.get());
  if (previous_default_) QLocale::setDefault(*previous_default_);
}

}  // namespace zentha::ui
