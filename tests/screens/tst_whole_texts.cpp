// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Zorvick authors
// Every text a label of either screen can show is drawn whole inside the label, in both
// layouts: the design texts, what the Load handlers write, the marks, the clocks, the last
// number and the best result up to four digits, the grades, the messages and pupil names of
// four characters.
#include "challenge/rules/challenge_messages.h"
#include "layouts/design/maker_links.h"
#include "tests/screens/both_screens.h"

#include <QImage>
#include <QLabel>
#include <QRect>

#include <cstdlib>
#include <utility>
#include <vector>

using namespace zorvick;
using namespace zorvick::testing;

namespace {

struct Shown {
    const char* screen;
    const char* label;
    std::vector<const char*> texts;
};

// The clock and the duration show whole seconds with as many digits as the design holds
// (the 77-pixel key-gap seconds hold one); hundredths are always two digits.
const std::vector<const char*> kFourDigits{"0999", "9999", "1234", "5678", "8888", "4071", "0", "7"};
const std::vector<const char*> kHundredths{"00", "99", "08", "45", "13", "67"};

const std::vector<Shown> kShown{
    {"challenge",
     "Label1",
     {"Label1", messages::kBackspaceEnding, messages::kNonDigitEnding, messages::kWrongNumberEnding,
      messages::kKeyGapEnding, messages::kTimeOfDayEnding}},
    {"challenge", "Label2", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"challenge", "Label3", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    {"challenge", "Label4", {"2789", " 1", " 9999", " 8888", " 4071", " 1234", " 10"}},
    {"challenge", "Label5", {"最好成绩"}},
    {"challenge", "Label6", {"9999", "0", "1234", "4071", "8888"}},
    {"challenge", "Label7", {"Label7", messages::kTitle}},
    {"challenge", "Label8", {"Label8", "欧阳明月", "司马相如", "Jgqy", "WWWW", "Lina", "小Wj明", "gy李j", "1234"}},
    {"challenge", "Label9", {messages::kRightMark, messages::kWrongMark}},
    {"challenge", "Label10", {"."}},
    {"challenge", "Label11", kHundredths},
    {"challenge", "Label12", {"荣 誉 等  级"}},
    {"challenge", "Label13", kHundredths},
    {"challenge", "Label14", kFourDigits},
    {"challenge", "Label15", {"7"}},
    {"challenge", "Label16", {"."}},
    {"challenge", "Label17", {":"}},
    {"challenge", "Label20", {"持续时长"}},
    {"challenge", "Label21", kFourDigits},
    {"challenge", "Label22", {"秒"}},
    {"challenge", "Label23", {"88", "00", "99", "08", "45", "13", "67"}},
    {"challenge", "Label24", {"."}},
    {"challenge", "Label25", {"姓    名"}},
    {"welcome", "lblTitle", {"lblTitle", "Zorvick"}},
    {"welcome", "Label1", {kMakerLink1}},
    {"welcome", "Label3", {kMakerLink2}},
    {"welcome", "Label4", {"2019-1-10"}},
    {"welcome", "Label6", {"姓名"}},
    {"welcome", "Label7", {"姓名"}},
    {"welcome", "Label8", {"学校"}},
    {"welcome", "Label10", {"Label10"}},
    {"welcome", "Label11", {"策划", "项目策划: Brevan"}},
    {"welcome", "Label12", {"制作", "设计制作: Ostrel"}},
    {"welcome", "Label13", {"规则:"}},
    {"welcome", "Label14", {"从1开始连续输入自然数"}},
    {"welcome", "Label15", {"数字输入后按回车键确认"}},
    {"welcome", "Label16", {"数字输入后不能修改"}},
    {"welcome", "Label17", {"两次按键的间隔不能超过2秒"}},
    {"welcome", "Label18", {"每100个数字为一级,最高十级"}},
    {"welcome", "Label22", {"姓名"}},
    {"welcome", "Label23", {"(第一版)"}},
};

// The label drawn with `text` as if it were `margin` pixels larger on every side, with the
// text kept where the label really draws it: the indent moves the edge the text is aligned
// to back by the margin, and a centred text stays centred. Ink that the real label cuts off
// at its edge lies outside the middle rectangle of this picture. (The screens keep their
// labels at a fixed size; the larger size is allowed for the grab only.)
QImage GrabWithRoom(QLabel* label, const QString& text, int margin)
{
    const QString shownText = label->text();
    const QRect place = label->geometry();
    const int indent = label->indent();
    label->setText(text);
    label->setIndent(margin + std::max(indent, 0));
    label->setFixedSize(place.adjusted(-margin, -margin, margin, margin).size());
    label->move(place.topLeft() - QPoint(margin, margin));
    QImage picture = label->grab().toImage();
    label->setFixedSize(place.size());
    label->move(place.topLeft());
    label->setIndent(indent);
    label->setText(shownText);
    return picture;
}

} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT

private slots:
    void textInsideLabel_data()
    {
        QTest::addColumn<LayoutPair>("pair");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        for (const LayoutPair pair : {LayoutPair::Wide, LayoutPair::FourThree}) {
            for (const Shown& shown : kShown) {
                const QString screen = QString::fromLatin1(shown.screen);
                const char* form = screen == u"welcome" ? "0" : "1";
                for (const char* text : shown.texts) {
                    QTest::addRow("%s%s %s \"%s\"", PairName(pair), form, shown.label, text)
                        << pair << screen << QString::fromLatin1(shown.label) << QString::fromUtf8(text);
                }
            }
        }
    }

    // No ink of the text lies beyond the label's content area (inside its border).
    void textInsideLabel()
    {
        QFETCH(LayoutPair, pair);
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(QString, text);
        if (!screens_ || screens_->welcome.Pair() != pair)
            screens_ = std::make_unique<BothScreens>(pair);
        auto* control = screens_->Screen(screen)->findChild<QLabel*>(label);
        QVERIFY(control != nullptr);

        constexpr int kMargin = 60;
        const QImage picture = GrabWithRoom(control, text, kMargin);
        const QRgb background = control->palette().color(QPalette::Window).rgb();
        const int border = control->frameWidth();
        const QRect drawable = picture.rect().adjusted(border, border, -border, -border);
        const QRect inside = control->rect().adjusted(border, border, -border, -border).translated(kMargin, kMargin);
        QRect ink;
        for (int y = drawable.top(); y <= drawable.bottom(); ++y) {
            for (int x = drawable.left(); x <= drawable.right(); ++x) {
                if ((picture.pixel(x, y) & 0xffffffu) != (background & 0xffffffu))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!ink.isEmpty(), "the text is drawn");
        QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 reaches outside the %5x%6 content")
                                                      .arg(ink.x() - inside.x())
                                                      .arg(ink.y() - inside.y())
                                                      .arg(ink.width())
                                                      .arg(ink.height())
                                                      .arg(inside.width())
                                                      .arg(inside.height())));
    }

    // Labels with the same design top and font write on one line: the unit "秒" stands level
    // with the caption "持续时长" on the screen, as on Windows.
    void unitLevelWithCaption_data()
    {
        QTest::addColumn<LayoutPair>("pair");
        QTest::newRow("A1") << LayoutPair::Wide;
        QTest::newRow("B1") << LayoutPair::FourThree;
    }

    void unitLevelWithCaption()
    {
        QFETCH(LayoutPair, pair);
        BothScreens screens(pair);
        QWidget& window = screens.challenge;
        const QImage shot = window.grab().toImage();
        const auto inkRows = [&shot, &window](const char* name) {
            const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
            const QRgb ink = label->palette().color(QPalette::WindowText).rgb();
            int top = -1;
            int bottom = -1;
            const QRect place = label->geometry();
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if ((shot.pixel(x, y) & 0xffffffu) == (ink & 0xffffffu)) {
                        top = top < 0 ? y : top;
                        bottom = y;
                        break;
                    }
                }
            }
            return std::pair{top, bottom};
        };
        const auto [captionTop, captionBottom] = inkRows("Label20");
        const auto [unitTop, unitBottom] = inkRows("Label22");
        QVERIFY(captionTop >= 0 && unitTop >= 0);
        QVERIFY2(std::abs(unitTop - captionTop) <= 1 && std::abs(unitBottom - captionBottom) <= 1,
                 qPrintable(QStringLiteral("秒 rows %1..%2, 持续时长 rows %3..%4")
                                .arg(unitTop)
                                .arg(unitBottom)
                                .arg(captionTop)
                                .arg(captionBottom)));
    }

    void cleanupTestCase() { screens_.reset(); }

private:
    std::unique_ptr<BothScreens> screens_;
};

ZORVICK_BOTH_SCREENS_TEST_MAIN(WholeTextsTest)
#include "tst_whole_texts.moc"
