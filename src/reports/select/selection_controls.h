#pragma once

// Building blocks of the two report selection dialogs: named check boxes, format choosers
// filled from the calendar's tables, and the plan's one-byte flags.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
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

// The "Options" group both dialogs have: the three value check boxes on top, labelled
// controls in the rows below them.
struct OptionsGroup {
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    QCheckBox* cumValues = nullptr;
    QCheckBox* boxValues = nullptr;
    QCheckBox* displayDecimal = nullptr;

    // Puts `control` into `row` behind a label named `name` that is its buddy.
    QLabel* labelled(int row, const char* name, const char* caption, QWidget* control) const {
        auto* label = new QLabel(QString::fromUtf8(caption), box);
        label->setObjectName(QString::fromUtf8(name));
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        return label;
    }
};

inline OptionsGroup optionsGroup(QWidget* page) {
    OptionsGroup g;
    g.box = new QGroupBox(QStringLiteral("Options"), page);
    g.box->setObjectName(QStringLiteral("gbxOptions"));
    g.grid = new QGridLayout(g.box);
    g.cumValues = checkBox(g.box, "ckbxCumValues", "Cumulative Values");
    g.boxValues = checkBox(g.box, "ckbxBoxValues", "Values in Boxed Grid");
    g.displayDecimal = checkBox(g.box, "ckbxDisplayDecimal", "Display Decimals (Cents) ");
    g.grid->addWidget(g.cumValues, 0, 0, 1, 2);
    g.grid->addWidget(g.boxValues, 1, 0, 1, 2);
    g.grid->addWidget(g.displayDecimal, 2, 0, 1, 2);
    return g;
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
