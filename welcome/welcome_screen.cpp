// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "welcome/welcome_screen.h"

#include "challenge/challenge_screen.h"
#include "challenge/rules/key_codes.h"
#include "layouts/design/design_build.h"
#include "layouts/design/design_shift.h"
#include "layouts/design/maker_links.h"
#include "layouts/interaction/design_accessibility.h"
#include "layouts/interaction/enter_press.h"
#include "layouts/look/design_cursors.h"
#include "layouts/look/design_look.h"
#include "ui_welcome.h"
#include "welcome/link_opener.h"
#include "welcome/pupil_name.h"
#include "welcome/task_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>

#include <limits>
#include <utility>

namespace zorvick {

namespace {

constexpr int kEnterCode = static_cast<int>(keys::kEnter);
// The name box keeps this many characters when the pupil confirms a name.
constexpr int kNameLength = 4;

// Character code of a key typed into a text box, as the KeyPress handler sees it;
// 0 for keys that type no character this handler cares about.
int CharacterCode(const QKeyEvent& key)
{
    const bool enterKey = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers chord = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (enterKey && chord == Qt::NoModifier)
        return kEnterCode;
    return 0;
}

} // namespace

WelcomeScreen::WelcomeScreen(LayoutPair pair, LinkOpener& links, std::function<void()> exitAction, QWidget* parent)
    : WelcomeScreen(pair, DesignFit{}, links, std::move(exitAction), parent)
{
}

WelcomeScreen::WelcomeScreen(LayoutPair pair, const DesignFit& fit, LinkOpener& links, std::function<void()> exitAction,
                             QWidget* parent)
    : QWidget(parent), pair_(pair), fit_(fit), links_(links), exitAction_(std::move(exitAction)),
      ui_(std::make_unique<Ui::WelcomeDesign>())
{
    // A fixed dialog frame with a close box only; maximized whenever shown.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ui_->setupUi(this);
    ApplyDesign(this, WelcomeShift(pair_), fit_);
    ApplyDesignLook(this);
    ApplyDesignAccessibility(this);
    ApplyDesignCursors(this);
    PressOnEnter(this);
    setWindowState(Qt::WindowMaximized);

    ui_->Text1->setMaxLength(std::numeric_limits<int>::max()); // the name box has no length limit
    connect(ui_->Text1, &QLineEdit::textChanged, this, &WelcomeScreen::Text1Change);
    ui_->Text1->installEventFilter(this);
    ui_->Label1->installEventFilter(this);
    ui_->Label3->installEventFilter(this);
    // A screen reader's press on a link label.
    connect(ui_->Label1, &QLabel::linkActivated, this, &WelcomeScreen::Label1Click);
    connect(ui_->Label3, &QLabel::linkActivated, this, &WelcomeScreen::Label3Click);
    connect(ui_->Command0, &QPushButton::clicked, this, &WelcomeScreen::Command0Click);
    connect(ui_->Command1, &QPushButton::clicked, this, &WelcomeScreen::Command1Click);
}

// Out of line: the members' types are complete only here.
WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored by the window system: still mapped, nothing to redo
    // The window is about to be mapped; the window manager forgets its states
    // whenever it is withdrawn, so this is asked for at every showing.
    KeepOffTaskBar(this);
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
}

void WelcomeScreen::closeEvent(QCloseEvent* event)
{
    if (exitRequested_) {
        // The exit action is ending the program and closes the windows on its way.
        event->accept();
        return;
    }
    event->ignore();
    // While A1 is open modally this window takes no input, its close box included
    // (Qt lets close requests through to windows that a modal one blocks).
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    // The close box works like Exit: the program must not go on without a window.
    RequestExit();
}

bool WelcomeScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->Text1 && event->type() == QEvent::KeyPress) {
        const int code = CharacterCode(*static_cast<QKeyEvent*>(event));
        if (code != 0)
            Text1KeyPress(code);
        return false; // the key itself goes on to the name box unchanged
    }
    if ((watched == ui_->Label1 || watched == ui_->Label3) && IsClickOn(watched, event)) {
        if (watched == ui_->Label1)
            Label1Click();
        else
            Label3Click();
    }
    return QWidget::eventFilter(watched, event);
}

bool WelcomeScreen::IsClickOn(QObject* label, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressedLink_ = label;
        return false;
    }
    const bool sameLabel = pressedLink_ == label;
    pressedLink_ = nullptr;
    const auto* widget = qobject_cast<QWidget*>(label);
    return sameLabel && widget && widget->rect().contains(mouse->position().toPoint());
}

void WelcomeScreen::FormLoad()
{
    const QString title = QStringLiteral("Zorvick");
    setWindowTitle(title);
    ui_->lblTitle->setText(title);
    ui_->Label1->setText(QString::fromUtf8(kMakerLink1));
    ui_->Label11->setText(QStringLiteral("项目策划: Brevan"));
    ui_->Label12->setText(QStringLiteral("设计制作: Ostrel"));
    ui_->Label7->setText(QString());
    ui_->Label8->setVisible(false);
    ui_->Label10->setText(QString());
    ui_->Label22->setVisible(false);
    ui_->Text1->setText(QString());  // runs the Change handler, which empties PupilName
    pupilName_ = ui_->Text1->text(); // the handler does not run for a box that was empty
    ui_->picIcon->setFocus(Qt::OtherFocusReason);
}

void WelcomeScreen::Text1Change()
{
    ui_->Label7->setText(QString());
    ui_->Label8->setVisible(false);
    ui_->Label10->setText(QString());
    ui_->Label22->setVisible(false);
    pupilName_ = ui_->Text1->text();
}

void WelcomeScreen::Text1KeyPress(int characterCode)
{
    if (characterCode != kEnterCode)
        return;
    const QString name = ui_->Text1->text();
    const QString kept = FirstCharacters(name, kNameLength);
    if (kept != name)
        ui_->Text1->setText(kept); // runs the Change handler
    ui_->Command1->setFocus(Qt::OtherFocusReason);
}

void WelcomeScreen::Command0Click()
{
    if (!challenge_) {
        challenge_ = std::make_unique<zorvick::ChallengeScreen>(pair_, fit_, [this] { return PupilName(); });
        connect(challenge_.get(), &zorvick::ChallengeScreen::wentBack, this, &WelcomeScreen::ChallengeWentBack);
    }
    if (pair_ == LayoutPair::Wide)
        challenge_->ShowModal(); // returns once the challenge screen is unloaded
    else
        challenge_->Show();
}

void WelcomeScreen::Command1Click()
{
    RequestExit();
}

void WelcomeScreen::Label1Click()
{
    links_.Open(QString::fromUtf8(kMakerLink1));
}

void WelcomeScreen::Label3Click()
{
    links_.Open(QString::fromUtf8(kMakerLink2));
}

void WelcomeScreen::ChallengeWentBack()
{
    // Still loaded, so showing it again runs no Load handler and keeps the name.
    show();
    raise();
    activateWindow();
}

void WelcomeScreen::RequestExit()
{
    exitRequested_ = true;
    if (exitAction_)
        exitAction_();
}

} // namespace zorvick
