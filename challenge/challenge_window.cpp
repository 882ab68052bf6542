// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/challenge_window.h"

#include "challenge/rules/challenge_messages.h"

#include "challenge/typing_guard.h"
#include "layouts/design/design_build.h"
#include "layouts/design/design_shift.h"
#include "layouts/interaction/design_accessibility.h"
#include "layouts/interaction/enter_press.h"
#include "layouts/look/design_look.h"
#include "ui_challenge.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <string>

namespace zorvick {

namespace {

constexpr int kTimer1IntervalMs = 7;

QString TextOf(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a screen reader says for the mark: the word for what "√" and "×" show.
QString MarkName(const std::string& mark)
{
    if (mark == messages::kRightMark)
        return QString::fromUtf8(messages::kRightMarkName);
    if (mark == messages::kWrongMark)
        return QString::fromUtf8(messages::kWrongMarkName);
    return QString();
}

} // namespace

ChallengeWindow::ChallengeWindow(LayoutPair pair, ChallengeRules& rules, ScreenTime time, const DesignFit& fit)
    : ui_(std::make_unique<Ui::ChallengeDesign>()), rules_(&rules), time_(std::move(time))
{
    ui_->setupUi(this);
    setObjectName(pair == LayoutPair::Wide ? QStringLiteral("A1") : QStringLiteral("B1"));
    ApplyDesign(this, ChallengeShift(pair), fit);
    ApplyDesignLook(this);
    ApplyDesignAccessibility(this);
    PressOnEnter(this);
    if (pair == LayoutPair::Wide) {
        // The wide screen opens centred when it is not maximized.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }

    // Timer1 is switched off by the Load handler before it can tick, so it is
    // made switched off.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(kTimer1IntervalMs);
    connect(timer1_, &QTimer::timeout, this, &ChallengeWindow::TickTimer1);

    new TypingGuard(ui_->Text1, [this](char32_t code) { return JudgeCharacter(code); });

    for (std::size_t i = 0; i < kLabelCount; ++i)
        labels_[i] = LabelWidget(static_cast<Label>(i));

    connect(ui_->Command1, &QPushButton::clicked, this, &ChallengeWindow::ClickStart);
    connect(ui_->Command3, &QPushButton::clicked, this, &ChallengeWindow::ClickPlayAgain);
    connect(ui_->Command2, &QPushButton::clicked, this, [this] {
        if (rules_ != nullptr)
            emit backRequested();
    });
    for (QWidget* control : {static_cast<QWidget*>(ui_->Command1), static_cast<QWidget*>(ui_->Text1),
                             static_cast<QWidget*>(ui_->Command3), static_cast<QWidget*>(ui_->Command2)})
        control->installEventFilter(this);

    ReadShownState();
}

ChallengeWindow::~ChallengeWindow() = default;

// What the controls show right after they were built from the design.
void ChallengeWindow::ReadShownState()
{
    shown_.caption = windowTitle().toStdString();
    for (std::size_t i = 0; i < kLabelCount; ++i)
        shown_.labels[i] = labels_[i]->text().toStdString();
    shown_.text1Enabled = ui_->Text1->isEnabled();
    shown_.command1Enabled = ui_->Command1->isEnabled();
    shown_.command3Visible = !ui_->Command3->isHidden();
    shown_.command3Enabled = ui_->Command3->isEnabled();
    shown_.timerOn = timer1_->isActive();
    shown_.focus = Control::None;
}

void ChallengeWindow::RunLoad(std::string_view pupilName)
{
    if (rules_ != nullptr)
        Apply(rules_->Load(pupilName));
}

void ChallengeWindow::Retire()
{
    timer1_->stop();
    rules_ = nullptr;
}

void ChallengeWindow::ClickStart()
{
    if (rules_ != nullptr)
        Apply(rules_->Start(time_.stamp()));
}

void ChallengeWindow::ClickPlayAgain()
{
    if (rules_ != nullptr)
        Apply(rules_->PlayAgain());
}

bool ChallengeWindow::JudgeCharacter(char32_t code)
{
    if (rules_ == nullptr)
        return false;
    const std::string boxText = ui_->Text1->text().toStdString();
    const BoxEffects effects = rules_->KeyPress(static_cast<int>(code), boxText, time_.stamp());
    Apply(effects);
    return !effects.keyCancelled;
}

// On the platform the game was made for, a timer message is only made when no input waits,
// so a key typed in time is judged before a tick that would end the attempt on the
// 2-second rule. Here a tick and a key can wait together (the program stopped or busy for
// a moment, however short, or a tick timer that posts ahead of input), and the tick may
// come first. So a tick that would end the attempt on the key gap first takes in the input
// that was already waiting and has it judged; a key typed after the tick came is not
// waited for. That happens once per attempt at most, as the tick then ends it or a key
// starts a new gap. If no key came, the tick runs with its own stamp and ends the
// attempt; if one did, the tick is judged as of now.
void ChallengeWindow::TickTimer1()
{
    if (rules_ == nullptr || takingWaitingInput_)
        return;
    double stamp = time_.stamp();
    if (rules_->TickEndsOnKeyGap(stamp)) {
        const QPointer<ChallengeWindow> self(this);
        takingWaitingInput_ = true;
        time_.takeWaitingInput();
        if (self == nullptr)
            return;
        takingWaitingInput_ = false;
        if (rules_ == nullptr)
            return; // Back was pressed meanwhile
        if (!rules_->TickEndsOnKeyGap(stamp))
            stamp = time_.stamp(); // a waiting key was judged
    }
    rules_->Tick(stamp);
    // A tick that leaves the attempt running changes only the clocks, faster than anyone
    // reads them: the controls take them once per frame of the clocks, at the frame's first
    // tick. An ending shows at once.
    if (clockFrames_.BeginsFrame(stamp) || !rules_->View().timerOn)
        ShowView();
}

void ChallengeWindow::Apply(const BoxEffects& effects)
{
    // setText, unlike clear(), also forgets the box's undo history.
    if (effects.clearText)
        ui_->Text1->setText(QString());
    ShowView();
}

// Brings every control to what the rules' view says.
void ChallengeWindow::ShowView()
{
    const ChallengeView& view = rules_->View();
    ShowTexts(view);
    ShowControlStates(view);
    ShowTimer(view);
}

void ChallengeWindow::ShowTexts(const ChallengeView& view)
{
    if (view.caption != shown_.caption) {
        shown_.caption = view.caption;
        setWindowTitle(TextOf(view.caption));
    }
    for (std::size_t i = 0; i < kLabelCount; ++i) {
        if (view.labels[i] != shown_.labels[i]) {
            shown_.labels[i] = view.labels[i];
            labels_[i]->setText(TextOf(view.labels[i]));
            AnnounceJoinedValue(labels_[i]);
            if (labels_[i] == ui_->Label9)
                ui_->Label9->setAccessibleName(MarkName(view.labels[i]));
        }
    }
}

// Controls that become usable first, then the focus, then controls that stop being usable:
// the focus never rests on a control that is about to go, so the toolkit has no reason to
// move it on its own. Each move is then a single one (a screen reader announces every
// control that gets the focus), and the only focus the controls report back is the one
// the rules chose.
void ChallengeWindow::ShowControlStates(const ChallengeView& view)
{
    if (view.text1Enabled && !shown_.text1Enabled)
        ui_->Text1->setEnabled(true);
    if (view.command1Enabled && !shown_.command1Enabled)
        ui_->Command1->setEnabled(true);
    if (view.command3Visible && !shown_.command3Visible)
        ui_->Command3->setVisible(true);
    if (view.command3Enabled && !shown_.command3Enabled)
        ui_->Command3->setEnabled(true);

    QWidget* focus = WidgetOf(view.focus);
    if (focus != nullptr && focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);

    if (!view.text1Enabled && shown_.text1Enabled)
        ui_->Text1->setEnabled(false);
    if (!view.command1Enabled && shown_.command1Enabled)
        ui_->Command1->setEnabled(false);
    if (!view.command3Visible && shown_.command3Visible)
        ui_->Command3->setVisible(false);
    if (!view.command3Enabled && shown_.command3Enabled)
        ui_->Command3->setEnabled(false);

    shown_.text1Enabled = view.text1Enabled;
    shown_.command1Enabled = view.command1Enabled;
    shown_.command3Visible = view.command3Visible;
    shown_.command3Enabled = view.command3Enabled;
    shown_.focus = view.focus;
}

void ChallengeWindow::ShowTimer(const ChallengeView& view)
{
    if (view.timerOn == shown_.timerOn)
        return;
    shown_.timerOn = view.timerOn;
    if (view.timerOn)
        timer1_->start();
    else
        timer1_->stop();
}

QLabel* ChallengeWindow::LabelWidget(Label label) const
{
    switch (label) {
    case Label::Label1:
        return ui_->Label1;
    case Label::Label2:
        return ui_->Label2;
    case Label::Label3:
        return ui_->Label3;
    case Label::Label4:
        return ui_->Label4;
    case Label::Label6:
        return ui_->Label6;
    case Label::Label7:
        return ui_->Label7;
    case Label::Label8:
        return ui_->Label8;
    case Label::Label9:
        return ui_->Label9;
    case Label::Label11:
        return ui_->Label11;
    case Label::Label13:
        return ui_->Label13;
    case Label::Label14:
        return ui_->Label14;
    case Label::Label15:
        return ui_->Label15;
    case Label::Label17:
        return ui_->Label17;
    case Label::Label21:
        return ui_->Label21;
    case Label::Label23:
        return ui_->Label23;
    }
    return nullptr;
}

QWidget* ChallengeWindow::WidgetOf(Control control) const
{
    switch (control) {
    case Control::Command1:
        return ui_->Command1;
    case Control::Text1:
        return ui_->Text1;
    case Control::Command3:
        return ui_->Command3;
    case Control::Command2:
        return ui_->Command2;
    case Control::None:
        return nullptr;
    }
    return nullptr;
}

Control ChallengeWindow::ControlOf(const QObject* widget) const
{
    for (const Control control : {Control::Command1, Control::Text1, Control::Command3, Control::Command2}) {
        if (WidgetOf(control) == widget)
            return control;
    }
    return Control::None;
}

// The pupil moved the focus (a click, Tab): the rules follow.
bool ChallengeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && rules_ != nullptr)
        rules_->FocusMovedTo(ControlOf(watched));
    return QWidget::eventFilter(watched, event);
}

void ChallengeWindow::closeEvent(QCloseEvent* event)
{
    // The close box does what Back does; the screen then unloads the window.
    event->accept();
    if (rules_ != nullptr)
        emit backRequested();
}

} // namespace zorvick
