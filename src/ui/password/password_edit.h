#pragma once

// The masked edit both password dialogs use: bullets for what is typed, 15 characters.

class QLineEdit;
class QString;
class QWidget;

namespace ui {

QLineEdit* makePasswordEdit(QWidget* parent, const QString& objectName);

}  // namespace ui
