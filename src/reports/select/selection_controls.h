#pragma once

// Building blocks of the two report selection dialogs: named check boxes, format choosers
// filled from the calendar's tables, and the plan's one-byte flags.

#include <QCheckBox>
#include <QComboBox>
#include <QString>
#include <cstdint>
#include <string_view>

namespace reports::selection {

inline QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// A chooser holding the texts of `table`.
template <typename Table>
QComboBox* chooser(QWidget* parent, const char* name, const Table& table) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(name));
    for (std::string_view item : table)
        combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    return combo;
}

inline bool flag(std::uint8_t stored) {
    return stored != 0;
}
inline std::uint8_t flagOf(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}
// The stored 1-based number of the chooser's item.
inline std::uint16_t storedOf(const QComboBox* combo) {
    return static_cast<std::uint16_t>(combo->currentIndex() + 1);
}

}  // namespace reports::selection
