// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The design state the rules start every load from (ChallengeView::Design) is the state the
// challenge screen's .ui file builds: the caption, the label texts and the flags of the
// controls the rules switch. A change to one without the other fails here.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "challenge/rules/challenge_view.h"
#include "ui_challenge.h"

#include <array>
#include <memory>

using namespace zorvick;

namespace {

struct LabelName {
    Label label;
    const char* name;
};

constexpr auto kRuleLabels = std::to_array<LabelName>({
    {Label::Label1, "Label1"},
    {Label::Label2, "Label2"},
    {Label::Label3, "Label3"},
    {Label::Label4, "Label4"},
    {Label::Label6, "Label6"},
    {Label::Label7, "Label7"},
    {Label::Label8, "Label8"},
    {Label::Label9, "Label9"},
    {Label::Label11, "Label11"},
    {Label::Label13, "Label13"},
    {Label::Label14, "Label14"},
    {Label::Label15, "Label15"},
    {Label::Label17, "Label17"},
    {Label::Label21, "Label21"},
    {Label::Label23, "Label23"},
});
static_assert(std::size(kRuleLabels) == kLabelCount);

} // namespace

class ChallengeDesignStateTest : public QObject {
    Q_OBJECT

private slots:
    void labelTexts_data()
    {
        QTest::addColumn<int>("index");
        for (const LabelName& row : kRuleLabels)
            QTest::newRow(row.name) << static_cast<int>(row.label);
    }

    void labelTexts()
    {
        QFETCH(int, index);
        const LabelName& row = kRuleLabels[index];
        QWidget form;
        Ui::ChallengeDesign ui;
        ui.setupUi(&form);
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(row.name));
        QVERIFY2(label != nullptr, row.name);
        QCOMPARE(label->text().toStdString(), ChallengeView::Design()[row.label]);
    }

    void captionAndControls()
    {
        QWidget form;
        Ui::ChallengeDesign ui;
        ui.setupUi(&form);
        const ChallengeView design = ChallengeView::Design();
        QCOMPARE(form.windowTitle().toStdString(), design.caption);
        QCOMPARE(ui.Text1->isEnabled(), design.text1Enabled);
        QCOMPARE(ui.Command1->isEnabled(), design.command1Enabled);
        QCOMPARE(!ui.Command3->isHidden(), design.command3Visible);
        QCOMPARE(ui.Command3->isEnabled(), design.command3Enabled);
    }
};

QTEST_MAIN(ChallengeDesignStateTest)
#include "tst_challenge_design_state.moc"
