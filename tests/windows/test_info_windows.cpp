// The Rules and About windows as a player meets them: their controls, the pixels they pin down,
// the ways they close and where they reappear.
// Offscreen in the grab environment (Qt's own style and palette): the colours it expects are the
// windows' own or read from their palette, and the texts are in the program's own fonts, so no
// setting of the machine's changes a pixel it checks.
// The layout tables here are typed anew on purpose, not read from the windows' own code: they are
// the independent record of each control's place, text and picture, so a wrong entry in a window
// fails here instead of being copied into the expectation.
#include "CLocaleMain.h"
#include "Colours.h"
#include "GameFixture.h"
#include "Modal.h"

#include "Blit.h"
#include "Fonts.h"
#include "Pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One control as the layout gives it. A text is as wide as it renders; the width here is the most
// it may take, so that it ends before whatever follows it. OwnEnding: the text goes on after Text
// with words of our own.
struct TLayoutRow {
    const char *Name;
    const char *Kind;
    QRect Bounds;
    const char16_t *Text = nullptr;
    QImage (*Picture)() = nullptr;
    bool OwnEnding = false;
};

// In declaration order; the widths are those the texts were laid out for.
const TLayoutRow RulesLayout[] = {
    {"StaticText1", "TStaticText", {16, 16, 224, 17}, u"Цель игры - поместить желтый знак"},
    {"Image1", "TImage", {240, 8, 25, 25}, nullptr, TokenCPicture},
    {"StaticText2", "TStaticText", {272, 16, 225, 17}, u" в центр игрового поля на позицию, "},
    {"StaticText3", "TStaticText", {16, 40, 124, 17}, u"отмеченную знаком"},
    {"Image2", "TImage", {160, 224, 25, 25}, nullptr, TokenDPicture},
    {"StaticText4", "TStaticText", {176, 40, 363, 17}, u". Что бы переместить знак, нужно щёлкнуть по нему левой"},
    {"StaticText5", "TStaticText", {16, 64, 436, 17}, u"клавишей мыши, а затем по одной из кнопок с изображением стрелки."},
    {"StaticText6", "TStaticText", {16, 88, 499, 17},
     u"При этом знак начнёт двигаться в указанном направлении пока не столкнётся с "},
    {"StaticText7", "TStaticText", {16, 112, 506, 17},
     u"границей игрового поля, другим знаком или пока не попадёт на один из порталов,"},
    {"StaticText8", "TStaticText", {16, 136, 245, 17}, u"отмеченных концентрическими кругами"},
    {"Image3", "TImage", {264, 128, 25, 25}, nullptr, PortalPicture},
    {"StaticText9", "TStaticText", {296, 136, 202, 17}, u". При попадании на портал, знак"},
    {"StaticText10", "TStaticText", {16, 160, 549, 17},
     u"переместится на позицию, где находился в начале игры. Если на этой позиции находится"},
    {"StaticText11", "TStaticText", {16, 184, 198, 17}, u"другой знак, например красный"},
    {"StaticText12", "TStaticText", {16, 208, 375, 17}, u"стартовую позицию, а затем данный займёт место красного."},
    {"Image4", "TImage", {216, 176, 25, 25}, nullptr, TokenAPicture},
    {"StaticText13", "TStaticText", {248, 184, 326, 17}, u", то сначала красный знак будет перемещён на свою"},
    {"StaticText14", "TStaticText", {16, 232, 41, 17}, u"Знаки"},
    {"Image5", "TImage", {128, 224, 25, 25}, nullptr, TokenCPicture},
    {"Image6", "TImage", {96, 224, 25, 25}, nullptr, TokenBPicture},
    {"Image7", "TImage", {64, 224, 25, 25}, nullptr, TokenAPicture},
    {"Image8", "TImage", {144, 32, 25, 25}, nullptr, CentrePicture},
    {"StaticText15", "TStaticText", {192, 232, 380, 17}, u"можно использовать для блокирования  движения друг-другу."},
    {"StaticText16", "TStaticText", {16, 256, 505, 17},
     u"Как только жёлтый знак будет зафиксирован в центре поля, игра будет выиграна."},
    {"StaticText17", "TStaticText", {272, 280, 49, 17}, u"Удачи !"},
    {"Bevel1", "TBevel", {8, 304, 569, 9}},
    {"BitBtn1", "TBitBtn", {216, 320, 153, 25}, u"Вернуться к игре"},
};

// The texts are fitted; the width here is the room up to the window's right edge.
const TLayoutRow AboutLayout[] = {
    {"Image1", "TImage", {8, 8, 41, 41}, nullptr, TokenAPicture},
    {"Image2", "TImage", {48, 48, 41, 41}, nullptr, TokenDPicture},
    {"Image3", "TImage", {8, 48, 41, 41}, nullptr, TokenCPicture},
    {"Image4", "TImage", {48, 8, 41, 41}, nullptr, TokenBPicture},
    {"Bevel1", "TBevel", {8, 8, 81, 81}},
    {"StaticText1", "TStaticText", {96, 56, 225, 17}, u"Разработчик : ", nullptr, true},
    {"StaticText2", "TStaticText", {96, 8, 225, 17}, u"Програмный продукт : Пятиполь"},
    {"StaticText3", "TStaticText", {96, 32, 225, 17}, u"Версия : 1.00"},
    {"StaticText4", "TStaticText", {96, 80, 225, 17}, u"Тестирование : ", nullptr, true},
    {"StaticText5", "TStaticText", {96, 104, 225, 17}, u"Год выпуска : 2026"},
    {"Bevel2", "TBevel", {0, 128, 321, 9}},
    {"BitBtn1", "TBitBtn", {120, 136, 81, 25}, u"OK"},
};

// The picture a control of the layout shows, as the board's picture shrunk by plain sampling.
QImage ShrunkPicture(const TLayoutRow &Row) { return Rgb(ScaledBySampling(Row.Picture(), Row.Bounds.size())); }

// Checks every control of Window against Layout: kind, place, text, font and picture, with
// nothing else on the window. What covers what is for the grabs to show.
void VerifyControls(TForm &Window, const TLayoutRow *Begin, const TLayoutRow *End)
{
    const QFont Bold = SansSerifFont(11, true);
    QStringList Names;
    for (QObject *Control : ControlsOf(Window))
        Names << Control->objectName();
    QStringList Expected;
    for (const TLayoutRow *Row = Begin; Row != End; ++Row)
        Expected << QLatin1String(Row->Name);
    Names.sort();
    Expected.sort();
    QCOMPARE(Names, Expected);

    for (const TLayoutRow *Row = Begin; Row != End; ++Row) {
        auto *Control = Window.findChild<QObject *>(QLatin1String(Row->Name), Qt::FindDirectChildrenOnly);
        QVERIFY2(Control->inherits(Row->Kind), Row->Name);
        if (auto *Text = qobject_cast<TStaticText *>(Control)) {
            // Placed at its left and top whatever its width, single line, in the bold window font.
            QCOMPARE(Text->pos(), Row->Bounds.topLeft());
            QCOMPARE(Text->height(), 17);
            const QString Wanted = QString::fromUtf16(Row->Text);
            if (Row->OwnEnding)
                QVERIFY2(Text->text().startsWith(Wanted) && !Text->text().mid(Wanted.size()).trimmed().isEmpty(),
                         Row->Name);
            else
                QCOMPARE(Text->text(), Wanted);
            QVERIFY2(Text->width() <= Row->Bounds.width(), Row->Name);
            // Measured before the window was ever shown, from the strike: as wide as Qt measures it.
            QCOMPARE(Text->width(), QFontMetrics(Bold).horizontalAdvance(Text->text()));
            // Every text of the program is Russian: no Latin letter, so no foreign product name.
            QVERIFY2(!Text->text().contains(QRegularExpression(u"[A-Za-z]"_s)), Row->Name);
            QVERIFY(!Text->wordWrap());
            QCOMPARE(Text->font(), Bold);
            QCOMPARE(Text->focusPolicy(), Qt::NoFocus);
        } else if (auto *Image = qobject_cast<TImage *>(Control)) {
            QCOMPARE(Image->BoundsRect(), Row->Bounds);
            QImage Painted(Row->Bounds.size(), QImage::Format_RGB32);
            QPainter Painter(&Painted);
            Painter.translate(-Row->Bounds.topLeft());
            Image->Paint(Painter, Row->Bounds);
            QCOMPARE(Painted, ShrunkPicture(*Row));
        } else if (auto *Button = qobject_cast<TBitBtn *>(Control)) {
            QCOMPARE(Button->geometry(), Row->Bounds);
            QCOMPARE(Button->text(), QString::fromUtf16(Row->Text));
            QCOMPARE(Button->font(), SansSerifFont(11, false));
            // The OK kind's green check mark.
            QVERIFY(ColoursOf(Button->grab().toImage()).contains(qRgb(0, 128, 0)));
        } else {
            QCOMPARE(BoundsOf(*Control), Row->Bounds);
        }
    }
}

// Waits until the window takes the keyboard.
bool BecomesActive(QWidget *Window)
{
    return QTest::qWaitFor([Window] { return QApplication::activeWindow() == Window; });
}

// Shows Window modally, answered by Answer, and returns the modal result once the window that was
// active before is active again, as it is when a player's next click comes. (Shown again at once,
// the window would find its own activation still pending and never take the keyboard.)
TModalResult ShowAndAnswer(TForm &Window, const std::function<void()> &Answer)
{
    QWidget *ActiveBefore = QApplication::activeWindow();
    const TModalResult Result = AnswerModal([&Window] { return Window.ShowModal(); }, [&Answer](QWidget *) { Answer(); });
    if (!BecomesActive(ActiveBefore))
        QTest::qFail("the window active before did not become active again", __FILE__, __LINE__);
    return Result;
}

} // namespace

class TInfoWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void EachWindowHasItsCaptionSizeAndSizeableFrameWithoutCaptionButtons()
    {
        TRuleForm Rules;
        TAboutForm About;
        const struct {
            TForm *Window;
            const char16_t *Caption;
            QSize Client;
        } Cases[] = {{&Rules, u"Правила", {583, 355}}, {&About, u"Авторы", {321, 168}}};
        for (const auto &Case : Cases) {
            QCOMPARE(Case.Window->windowTitle(), QString::fromUtf16(Case.Caption));
            QCOMPARE(Case.Window->size(), Case.Client);
            QVERIFY(Case.Window->minimumSize() != Case.Window->maximumSize());
            // Without a system menu the window has no close box, and so no caption buttons at all.
            QVERIFY(!(Case.Window->windowFlags()
                      & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                         | Qt::WindowSystemMenuHint)));
            QCOMPARE(Case.Window->font(), SansSerifFont(11, false));
            QCOMPARE(Case.Window->backgroundRole(), QPalette::Button);
        }
    }

    void RulesWindowHasEveryControlOfItsLayout()
    {
        TRuleForm Rules;
        VerifyControls(Rules, std::begin(RulesLayout), std::end(RulesLayout));
        // Each text ends before the picture or text that follows it on its line. Across lines a
        // picture's top row may lie on the bottom row of a text above, which has no ink.
        const QObjectList Controls = ControlsOf(Rules);
        for (QObject *First : Controls)
            for (QObject *Second : Controls) {
                const QRect Common = BoundsOf(*First) & BoundsOf(*Second);
                auto *Text = qobject_cast<TStaticText *>(First);
                if (!Text || First == Second || Common.isEmpty())
                    continue;
                const QString Pair = First->objectName() + u" and "_s + Second->objectName();
                QVERIFY2(Second->inherits("TImage") && Common.height() == 1
                             && Common.top() == Text->geometry().bottom(),
                         qPrintable(Pair));
                // The text alone, on the window colour.
                const QRgb Face = Rules.palette().color(QPalette::Button).rgb();
                QImage Shown(Text->size(), QImage::Format_RGB32);
                Shown.fill(Face);
                Text->render(&Shown, {}, {}, QWidget::RenderFlags());
                for (int X = 0; X < Shown.width(); ++X)
                    QVERIFY2(Shown.pixel(X, Shown.height() - 1) == Face, qPrintable(Pair));
            }
    }

    void AboutWindowHasEveryControlOfItsLayout()
    {
        TAboutForm About;
        VerifyControls(About, std::begin(AboutLayout), std::end(AboutLayout));
    }

    void RulesWindowShowsItsLineAndPicturesWithTheirOwnColoursOnly()
    {
        TRuleForm Rules;
        const QImage Grab = Rgb(Rules.grab().toImage());
        const QRgb Shadow = Rules.palette().color(QPalette::Dark).rgb();
        const QRgb Highlight = Rules.palette().color(QPalette::Light).rgb();
        const QRgb Face = Rules.palette().color(QPalette::Button).rgb();
        // The etched line above the button: shadow over highlight, from x 8 to x 576.
        for (int X = 8; X <= 576; ++X) {
            QCOMPARE(Grab.pixel(X, 304), Shadow);
            QCOMPARE(Grab.pixel(X, 305), Highlight);
        }
        for (const QPoint Outside : {QPoint(7, 304), QPoint(577, 304), QPoint(7, 305), QPoint(577, 305),
                                     QPoint(300, 303), QPoint(300, 306)})
            QCOMPARE(Grab.pixel(Outside.x(), Outside.y()), Face);
        // Every picture shows whole, also over the blank bottom row of the text line above.
        for (const TLayoutRow &Row : RulesLayout) {
            if (!Row.Picture)
                continue;
            const QImage Shown = Grab.copy(Row.Bounds);
            QCOMPARE(Shown, ShrunkPicture(Row));
            // Shrunk without smoothing: no colour the board's picture lacks.
            QVERIFY2(ColoursOf(Row.Picture()).contains(ColoursOf(Shown)), Row.Name);
            // Its bottom row is the last row of the texts on its line, which start 8 px lower.
            QCOMPARE(Row.Bounds.bottom(), Row.Bounds.top() + 8 + 17 - 1);
        }
    }

    void AboutWindowDrawsEachPictureOverTheOnesBeforeItAndTheRaisedFrameOverAll()
    {
        TAboutForm About;
        const QImage Grab = Rgb(About.grab().toImage());
        const QRgb Shadow = About.palette().color(QPalette::Dark).rgb();
        const QRgb Highlight = About.palette().color(QPalette::Light).rgb();
        const auto OnRectangle = [](int X, int Y, int Low, int High) {
            return ((X == Low || X == High) && Y >= Low && Y <= High) || ((Y == Low || Y == High) && X >= Low && X <= High);
        };
        // The pictures in the order they are drawn in, and every colour they have between them.
        std::vector<std::pair<QRect, QImage>> Pictures;
        QSet<QRgb> PictureColours;
        for (const TLayoutRow &Row : AboutLayout)
            if (Row.Picture) {
                Pictures.emplace_back(Row.Bounds, ShrunkPicture(Row));
                PictureColours.unite(ColoursOf(Row.Picture()));
            }
        for (int Y = 8; Y <= 88; ++Y)
            for (int X = 8; X <= 88; ++X) {
                // The highlight rectangle through 8 and 87 lies over the shadow one through 9 and
                // 88; elsewhere the last picture drawn there shows, a later one over an earlier.
                QRgb Wanted = 0;
                if (OnRectangle(X, Y, 8, 87))
                    Wanted = Highlight;
                else if (OnRectangle(X, Y, 9, 88))
                    Wanted = Shadow;
                else {
                    for (const auto &[Bounds, Shrunk] : Pictures)
                        if (Bounds.contains(X, Y))
                            Wanted = Shrunk.pixel(X - Bounds.left(), Y - Bounds.top());
                    QVERIFY(PictureColours.contains(Grab.pixel(X, Y)));
                }
                if (Grab.pixel(X, Y) != Wanted)
                    QFAIL(qPrintable(u"pixel %1, %2"_s.arg(X).arg(Y)));
            }
        // The shared column and row are the later pictures': B (drawn last) and C (third), not A.
        const QImage &A = Pictures[0].second, &C = Pictures[2].second, &B = Pictures[3].second;
        QCOMPARE(Grab.pixel(48, 30), B.pixel(0, 22));
        QCOMPARE(Grab.pixel(30, 48), C.pixel(22, 0));
        QVERIFY(Grab.pixel(48, 30) != A.pixel(40, 22) || Grab.pixel(30, 48) != A.pixel(22, 40));
        // The etched line across the whole window.
        for (int X = 0; X < 321; ++X) {
            QCOMPARE(Grab.pixel(X, 128), Shadow);
            QCOMPARE(Grab.pixel(X, 129), Highlight);
        }
    }

    // The OK button is the one control that takes the focus, and the window's OK button: its default
    // button, answering mrOk. (How buttons, Enter, Esc and close requests end a modal window is the
    // toolkit's, tested with its forms.)
    void TheOkButtonHasTheFocusAndIsTheWindowsDefault()
    {
        // Opened over the game window, which each closing activates again, as in the program.
        TGameFixture Game;
        const struct TCase {
            TForm *Window;
            TBitBtn *Ok;
        } Cases[] = {{&Game.Rules, Game.Rules.BitBtn1}, {&Game.About, Game.About.BitBtn1}};
        for (const TCase &Case : Cases) {
            QWidget *Focus = nullptr;
            bool Active = false;
            const TModalResult Result = ShowAndAnswer(*Case.Window, [&] {
                Active = BecomesActive(Case.Window);
                Focus = QApplication::focusWidget();
                // Enter that reaches the window itself, as from a control that is no button,
                // presses the default button.
                QTest::keyClick(Case.Window, Qt::Key_Return);
            });
            QCOMPARE(Result, mrOk);
            QVERIFY(Active);
            QCOMPARE(Focus, Case.Ok);
            QVERIFY(!Case.Window->isVisible());
        }
    }

    // Neither the player's resizing nor a later showing at the size the player left moves a control.
    // (Where the window appears and reappears is the toolkit's, tested with its forms.)
    void ResizingMovesNothing()
    {
        TGameFixture Game;
        for (TForm *Window : {static_cast<TForm *>(&Game.Rules), static_cast<TForm *>(&Game.About)}) {
            // Every control's place, the painted ones with the windowed.
            const auto Places = [Window] {
                QList<QRect> Bounds;
                for (const QObject *Control : ControlsOf(*Window))
                    Bounds << BoundsOf(*Control);
                return Bounds;
            };
            const QList<QRect> Layout = Places();
            ShowAndAnswer(*Window, [&] {
                Window->resize(200, 90); // cuts off the lower right, the button included
                TypeOnModal(Qt::Key_Space);
            });
            QSize Second;
            ShowAndAnswer(*Window, [&] {
                Second = Window->size();
                TypeOnModal(Qt::Key_Space);
            });
            QCOMPARE(Second, QSize(200, 90)); // shown again as the player left it
            QCOMPARE(Places(), Layout);
        }
    }
};

PUZ_TEST_MAIN_IN_C_LOCALE(TInfoWindowsTest)
#include "test_info_windows.moc"
