// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// The toolkit's own texts in the desktop's language: the name box's standard menu reads
// Chinese on a Chinese desktop, English elsewhere, and a missing translation is said.
#include "startup/toolkit_translations.h"
#include "tests/support/stderr_capture.h"
#include "ui_welcome.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace zorvick;

namespace {

// The texts of the name box's standard menu, without separators.
QStringList NameBoxMenu()
{
    QWidget form;
    Ui::WelcomeDesign design;
    design.setupUi(&form);
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    if (box == nullptr)
        return {};
    box->setText(QStringLiteral("小明"));
    box->selectAll();
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    }
    return texts;
}

bool HasChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

void RemoveTranslators()
{
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        delete translator; // a deleted translator is taken out of the application's list
}

} // namespace

class ToolkitTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { RemoveTranslators(); }

    void nameBoxMenuInTheDesktopLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("Chinese desktop") << "zh_CN" << true;
        QTest::newRow("English desktop") << "en_US" << false;
    }

    void nameBoxMenuInTheDesktopLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, chinese);
        const QStringList english = NameBoxMenu();
        QVERIFY2(english.contains(QStringLiteral("&Undo")) && english.contains(QStringLiteral("Select All")),
                 qPrintable(english.join(u'|')));

        StderrCapture capture;
        InstallToolkitTranslations(QLocale(locale));
        QCOMPARE(capture.Text(), QString());
        const QStringList shown = NameBoxMenu();
        QCOMPARE(shown.size(), english.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (chinese) {
                QVERIFY2(HasChinese(shown[i]), qPrintable(shown[i]));
            } else {
                QCOMPARE(shown[i], english[i]);
            }
        }
    }

    // A Chinese desktop without Qt's translations keeps the English menu and says so.
    void missingTranslationIsSaid()
    {
        QTemporaryDir empty;
        StderrCapture capture;
        InstallToolkitTranslations(QLocale(QStringLiteral("zh_CN")), empty.path());
        const QString said = capture.Text();
        QVERIFY2(said.startsWith(QStringLiteral("zorvick: no Qt translation for zh_CN in ")) && said.count(u'\n') == 1,
                 qPrintable(said));
        QVERIFY(NameBoxMenu().contains(QStringLiteral("&Undo")));
    }
};

QTEST_MAIN(ToolkitTranslationsTest)
#include "tst_toolkit_translations.moc"
