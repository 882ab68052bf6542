// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
#include "challenge/challenge_screen.h"

#include "challenge/challenge_window.h"

#include <QEventLoop>
#include <QPixmapCache>

namespace zorvick {

ChallengeScreen::ChallengeScreen(LayoutPair pair, std::function<QString()> pupilName, ScreenTime time, QObject* parent)
    : ChallengeScreen(pair, DesignFit{}, std::move(pupilName), std::move(time), parent)
{
}

ChallengeScreen::ChallengeScreen(LayoutPair pair, const DesignFit& fit, std::function<QString()> pupilName,
                                 ScreenTime time, QObject* parent)
    : QObject(parent), pair_(pair), fit_(fit), pupilName_(std::move(pupilName)), time_(std::move(time))
{
}

ChallengeScreen::~ChallengeScreen()
{
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
    delete window_.data();
}

bool ChallengeScreen::IsLoaded() const
{
    return !window_.isNull();
}

QWidget* ChallengeScreen::Window() const
{
    return window_.data();
}

void ChallengeScreen::Show()
{
    if (!IsLoaded())
        Load();
    BringToFront();
}

void ChallengeScreen::ShowModal()
{
    if (!IsLoaded())
        Load();
    if (window_->windowModality() != Qt::ApplicationModal) {
        // Modality takes effect only when the window is shown again.
        window_->hide();
        window_->setWindowModality(Qt::ApplicationModal);
    }
    BringToFront();
    if (modalLoop_ != nullptr)
        return; // an outer call is already waiting for the unload

    QEventLoop loop;
    modalLoop_ = &loop;
    // Also ends if the window goes some other way than by an unload.
    connect(window_.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    const QPointer<ChallengeScreen> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self != nullptr)
        modalLoop_ = nullptr;
}

void ChallengeScreen::BringToFront()
{
    window_->showMaximized();
    window_->raise();
    window_->activateWindow();
}

// Builds the controls from the design and runs the Load handler, which reads
// the pupil's name.
void ChallengeScreen::Load()
{
    auto* window = new ChallengeWindow(pair_, rules_, time_, fit_);
    window_ = window;
    connect(window, &ChallengeWindow::backRequested, this, &ChallengeScreen::Back);
    const QString name = pupilName_ ? pupilName_() : QString();
    window->RunLoad(name.toStdString());
}

// Destroys the window and its controls; the rules stay.
void ChallengeScreen::Unload()
{
    ChallengeWindow* window = window_.data();
    window_ = nullptr;
    if (window != nullptr) {
        window->Retire();
        window->disconnect(this);
        window->hide();
        // The window may be in the middle of one of its own handlers.
        window->deleteLater();
        // The style keeps pictures of controls in the shared pixmap cache under keys that
        // include their palettes, and every window's palettes are new: without this each
        // round left a few kilobytes there, up to the cache's limit of 10 MiB.
        QPixmapCache::clear();
    }
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
}

void ChallengeScreen::Back()
{
    Unload();
    emit wentBack();
}

} // namespace zorvick
