/*
 * Creates the masked line edit both password dialogs share, capped at plan::kMaxPasswordLength
 * characters and named by objectName.
 */
#include "ui/password/password_edit.h"

#include <QLineEdit>

#include "plan/plan_password.h"

namespace ui {

QLineEdit* makePasswordEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(static_cast<int>(plan::kMaxPasswordLength));
    return edit;
}

}  // namespace ui
