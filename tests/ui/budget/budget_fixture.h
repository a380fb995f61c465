/*
 * A fixture for budget form tests. It puts a plan state with blank debt slots, scripted message
 * boxes and budget services under one test. The services record help topics and keep budget
 * defaults in memory: loadDefaults returns the current defaults member, and saveDefaults stores
 * its argument and reports defaultsWritable as success. Tests fill the plan with addDebt or
 * standardBudget before open() builds and shows the form over it, then reach its grids, edits and
 * labels by object name.
 */
#pragma once

// A plan with debts and a budget, the budget form over it, scripted boxes, recorded help
// topics and budget defaults kept in memory.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../forms/amount_grid_testing.h"
#include "plan/plan_state.h"
#include "scripted_message_boxes.h"
#include "ui/budget/frm_budget.h"

namespace ui_testing {

class BudgetFixture : public ::testing::Test {
  protected:
    BudgetFixture() {
        // Every debt slot is reset so the fixed array starts blank. addDebt then fills slots in
        // order, with NumDebts as the next index.
        for (plan::TDebtRec& d : state.ActivePlan.Debts)
            plan::resetDebtSlot(d);
        services.boxes = &boxes;
        services.locale = platform::LocaleInfo::englishUS();
        services.showHelp = [this](const std::string& topic) { helpTopics.push_back(topic); };
        // Returns a copy of defaults taken at call time, so a test may change defaults at any
        // point before the form's load command runs.
        services.loadDefaults = [this] { return defaults; };
        // Keeps the last values passed in and answers with defaultsWritable, so a test can make a
        // save fail by setting that flag to false.
        services.saveDefaults = [this](const ui::BudgetValues& v) {
            savedDefaults = v;
            return defaultsWritable;
        };
    }
    // Destroys the form first, while the state, boxes and services it was built over still exist.
    ~BudgetFixture() override { form.reset(); }

    void addDebt(double current, double minimum = 0, bool percent = false, double balance = 0) {
        // Uses NumDebts as the slot index, then increments it. The first debt is therefore slot 0
        // and named "Debt 1".
        plan::TDebtRec& d = state.ActivePlan.Debts[state.NumDebts++];
        d.Name.setText("Debt " + std::to_string(state.NumDebts));
        d.CurrentPayment = current;
        d.MinPayment = minimum;
        d.MinPayIsPercent = percent ? 1 : 0;
        d.Balance = balance;
    }
    // Income 3,000.00; debts 900.00; obligations 1,200.00; budget items 500.00; save 100.00.
    void standardBudget(double income = 3000) {
        addDebt(600);
        addDebt(300);
        plan::TClientRec& p = state.ActivePlan;
        p.ObligationName[0].setText("Rent");
        p.ObligationAmount[0] = 1000;
        p.ObligationName[1].setText("Electric");
        p.ObligationAmount[1] = 200;
        p.BudgetName[0].setText("Food");
        p.BudgetAmount[0] = 500;
        p.MonthlyIncome = income;
        p.SaveOrInvest = 100;
    }

    // Waits for the window to become active so that later key clicks and focus checks reach the
    // form. Uses EXPECT rather than ASSERT, so a failed wait is reported but the test goes on.
    ui::TfrmBudget& open(bool applyMode) {
        form = std::make_unique<ui::TfrmBudget>(state, services, applyMode);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return *form;
    }
    ui::AmountGrid& grid(const char* name) { return *gridOf(*form, name); }
    QLineEdit* edit(const char* name) {
        return form->findChild<QLineEdit*>(QString::fromUtf8(name));
    }
    QLabel* label(const char* name) { return form->findChild<QLabel*>(QString::fromUtf8(name)); }
    QString text(const char* name) { return label(name)->text(); }

    plan::PlanState state;
    testing_support::ScriptedMessageBoxes boxes;
    ui::BudgetServices services;
    std::vector<std::string> helpTopics;
    ui::BudgetValues defaults;
    std::optional<ui::BudgetValues> savedDefaults;
    bool defaultsWritable = true;
    std::unique_ptr<ui::TfrmBudget> form;
};

}  // namespace ui_testing
