// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zentha::ui {
namespace {

QAccessibleInterface* WindowRole(const QString& class_name, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!widget->isWindow()) return nullptr;
  // A window of its own, and the print window, which is a dialog.
  if (class_name == QLatin1String("zentha::ui::ProcedureWindow") ||
      class_name == QLatin1String("zentha::ui::HelpWindow")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (class_name == QLatin1String("zentha::ui::OptionsWindow") ||
      class_name == QLatin1String("zentha::print::PrintWindow")) {
    return new QAccessibleWidget(widget, QAccessible::Dialog);
  }
  return nullptr;
}

}  // namespace

void InstallWindowRoles() { QAccessible::installFactory(WindowRole); }

}  // namespace zentha::ui
