// The game window: the board, the token buttons, the clock and move displays, the commands, and
// the animation that shows each move.
#include "PuzUnit1.h"

#include "Accessibility.h"
#include "Announcement.h"
#include "Clock.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "NewEdit.h"
#include "Palette.h"
#include "Pictures.h"
#include "PressOutcome.h"
#include "PuzAvtUnit1.h"
#include "PuzRulUnit1.h"
#include "SleepAndBeep.h"

#include <QEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int DotSize = 4; // a token on its way home shrinks to this

// The board's squares are named row by row, except that the first two names of the top row's end
// and the second row's start are swapped.
QString ShapeName(int Col, int Row)
{
    int Number = SquareIndex(Col, Row) + 1;
    if (Number == 5 || Number == 6)
        Number = 11 - Number;
    return QStringLiteral("Shape%1").arg(Number);
}

} // namespace

// The tables below are constant, so that other files may read them while their own statics are
// set up.
constinit const std::array<TWindowedControl, 15> WindowedControls = {{
    // field                    name           left  top    w   h  tab  glyph          frames text             OnClick                        spoken
    {&TGameForm::LeftBitBtn,  nullptr, "LeftBitBtn",  {337, 137, 25, 25},  4, LeftGlyph,     2, u"",            &TGameForm::LeftBitBtnClick,  u"Влево"},
    {&TGameForm::UpBitBtn,    nullptr, "UpBitBtn",    {361, 113, 25, 25},  5, UpGlyph,       2, u"",            &TGameForm::UpBitBtnClick,    u"Вверх"},
    {&TGameForm::DownBitBtn,  nullptr, "DownBitBtn",  {361, 161, 25, 25},  6, DownGlyph,     2, u"",            &TGameForm::DownBitBtnClick,  u"Вниз"},
    {&TGameForm::RightBitBtn, nullptr, "RightBitBtn", {385, 137, 25, 25},  7, RightGlyph,    2, u"",            &TGameForm::RightBitBtnClick, u"Вправо"},
    {&TGameForm::BitBtn1,     nullptr, "BitBtn1",     {329, 297, 89, 25},  8, ExitGlyph,     2, u"&Выход",      &TGameForm::BitBtn1Click,     u"Выход"},
    {&TGameForm::BitBtn2,     nullptr, "BitBtn2",     {361, 137, 25, 25},  9, PadGlyph,      2, u"",            nullptr,                      u"Центр"},
    {&TGameForm::BitBtn3,     nullptr, "BitBtn3",     {329, 265, 89, 25}, 10, NewGameGlyph,  2, u"&Новая игра", &TGameForm::BitBtn3Click,     u"Новая игра"},
    {&TGameForm::BitBtn4,     nullptr, "BitBtn4",     {329, 233, 89, 25}, 11, RulesGlyph,    2, u"&Правила",    &TGameForm::BitBtn4Click,     u"Правила"},
    {nullptr, &TGameForm::TimeEdit,    "TimeEdit",    {329,  17, 89, 32}, 12, nullptr,       0, u"00:00:00",    nullptr,                      u"Время"},
    {nullptr, &TGameForm::TurnEdit,    "TurnEdit",    {328,  65, 89, 32}, 13, nullptr,       0, u"0",           nullptr,                      u"Ходов"},
    {&TGameForm::BitBtn5,     nullptr, "BitBtn5",     {329, 201, 89, 25}, 14, AuthorsGlyph,  2, u"&Авторы",     &TGameForm::BitBtn5Click,     u"Авторы"},
    {&TGameForm::CBitBtn,     nullptr, "CBitBtn",     {257,  65, 64, 64},  2, TokenCPicture, 1, u"",            &TGameForm::CBitBtnClick,     nullptr},
    {&TGameForm::BBitBtn,     nullptr, "BBitBtn",     {  1,  65, 64, 64},  1, TokenBPicture, 1, u"",            &TGameForm::BBitBtnClick,     nullptr},
    {&TGameForm::ABitBtn,     nullptr, "ABitBtn",     {  1, 193, 64, 64},  0, TokenAPicture, 1, u"",            &TGameForm::ABitBtnClick,     nullptr},
    {&TGameForm::DBitBtn,     nullptr, "DBitBtn",     {257, 193, 64, 64},  3, TokenDPicture, 1, u"",            &TGameForm::DBitBtnClick,     nullptr},
}};

constinit const std::array<TBevelBox, 2> BevelBoxes = {{
    // field                name      left  top    w    h
    {&TGameForm::Bevel2, "Bevel2", {329, 105,  89,  89}}, // round the arrow pad
    {&TGameForm::Bevel1, "Bevel1", {  0,   0, 322, 322}}, // round the board
}};

constinit const std::array<TDisplayLabel, 2> DisplayLabels = {{
    // field               name      left top  w   h   caption
    {&TGameForm::Label1, "Label1", {329,  1, 51, 16}, u"Время:"},
    {&TGameForm::Label2, "Label2", {329, 49, 50, 16}, u"Ходов:"},
}};

QFont DisplayLabelFont() { return SansSerifFont(13, true); }

TEdit *NewDisplay(QWidget *Parent, QRect Bounds, const QString &Text)
{
    TEdit *Display = NewEdit(Parent, Bounds, Text, SansSerifFont(19, true));
    QPalette Colours = Display->palette();
    Colours.setColor(QPalette::Base, ColourValue(TColour::Black));
    Colours.setColor(QPalette::Text, ColourValue(TColour::Lime));
    Display->setPalette(Colours);
    return Display;
}

QRect SquareBounds(int Col, int Row)
{
    return {1 + Pitch * (Col - 1), 1 + Pitch * (Row - 1), Pitch, Pitch};
}

TGameForm::TGameForm(TRuleForm &Rules, TAboutForm &About)
    : TForm(QStringLiteral("Пятиполь"), GameClientSize, TBorderStyle::Single, {.SystemMenu = true, .Minimize = true}),
      RuleForm(Rules), AboutForm(About)
{
    setFont(SansSerifFont(11, false));
    CreateControls();
    Timer1 = new TTimer(this, 1);
    connect(Timer1, &TTimer::Timer, this, &TGameForm::Timer1Timer);
    FormCreate();
}

void TGameForm::CreateControls()
{
    // What the window draws on its own surface, back to front.
    for (const TBevelBox &Box : BevelBoxes) {
        this->*Box.Field = new TBevel(this, Box.Bounds, TBevelShape::Box, TBevelStyle::Lowered);
        (this->*Box.Field)->setObjectName(QLatin1String(Box.Name));
    }
    for (int Row = 1; Row <= BoardSize; ++Row)
        for (int Col = 1; Col <= BoardSize; ++Col) {
            const TColour Fill = (Col + Row) % 2 == 0 ? TColour::Grey : TColour::White;
            TShape *Square = new TShape(this, SquareBounds(Col, Row), ColourValue(TColour::Black), ColourValue(Fill));
            Square->setObjectName(ShapeName(Col, Row));
            Square->SetAccessibleName(BoardSquareSpoken(Col, Row));
            Shapes[SquareIndex(Col, Row)] = Square;
        }
    // The portals' pictures are Image1 to Image4 row by row, the centre's Image5, all drawn above
    // the squares.
    const std::pair<TImage *TGameForm::*, const char *> PortalImages[] = {
        {&TGameForm::Image1, "Image1"}, {&TGameForm::Image2, "Image2"}, {&TGameForm::Image3, "Image3"}, {&TGameForm::Image4, "Image4"}};
    const auto AddPicture = [this](TImage *TGameForm::*Field, const char *Name, int Col, int Row, QImage Picture) {
        this->*Field = new TImage(this, SquareBounds(Col, Row), std::move(Picture));
        (this->*Field)->setObjectName(QLatin1String(Name));
        // The square beneath already says what the picture shows.
        MarkAsDecoration(this->*Field);
    };
    int Portal = 0;
    for (int Row = 1; Row <= BoardSize; ++Row)
        for (int Col = 1; Col <= BoardSize; ++Col)
            if (IsPortal(Col, Row)) {
                const auto [Field, Name] = PortalImages[Portal++];
                AddPicture(Field, Name, Col, Row, PortalPicture());
            }
    AddPicture(&TGameForm::Image5, "Image5", CentreSquare.Col, CentreSquare.Row, CentrePicture());
    for (const TDisplayLabel &Label : DisplayLabels) {
        TLabel *Shown = new TLabel(this, Label.Bounds, QString::fromUtf16(Label.Caption));
        Shown->SetFont(DisplayLabelFont());
        Shown->setObjectName(QLatin1String(Label.Name));
        this->*Label.Field = Shown;
    }

    // The controls that take input.
    std::vector<std::pair<int, QWidget *>> TabChain;
    for (const TWindowedControl &Control : WindowedControls) {
        QWidget *Widget;
        const QString Text = QString::fromUtf16(Control.Text);
        if (Control.Button) {
            TBitBtn *Button = new TBitBtn(this, Control.Bounds, Control.Glyph(), Control.Frames, Text);
            if (Control.OnClick)
                connect(Button, &TBitBtn::clicked, this, Control.OnClick);
            this->*Control.Button = Button;
            Widget = Button;
        } else {
            TEdit *Edit = NewDisplay(this, Control.Bounds, Text);
            this->*Control.Edit = Edit;
            Widget = Edit;
        }
        Widget->setObjectName(QLatin1String(Control.Name));
        if (Control.Spoken)
            Widget->setAccessibleName(QString::fromUtf16(Control.Spoken));
        TabChain.emplace_back(Control.TabOrder, Widget);
    }
    std::sort(TabChain.begin(), TabChain.end());
    for (std::size_t Index = 1; Index < TabChain.size(); ++Index)
        setTabOrder(TabChain[Index - 1].second, TabChain[Index].second);
}

bool TGameForm::event(QEvent *Event)
{
    // The window becomes the program's focused window once, when first shown: afterwards it only
    // gets the focus back from its own modal windows, which restore the control that had it.
    if (Event->type() == QEvent::WindowActivate && !Activated) {
        Activated = true;
        FormActivate();
    }
    return TForm::event(Event);
}

void TGameForm::FormCreate()
{
    StartTime = Time();
    MoveCount = 0;
    ShowCount();
    Game.ResetBoard();
    TellBoard();
}

void TGameForm::FormActivate() { ABitBtn->setFocus(); }

void TGameForm::ABitBtnClick() { Choose(1); }
void TGameForm::BBitBtnClick() { Choose(2); }
void TGameForm::CBitBtnClick() { Choose(3); }
void TGameForm::DBitBtnClick() { Choose(4); }

void TGameForm::Choose(std::uint8_t Id)
{
    Game.Select(Id);
    TellBoard();
}

void TGameForm::LeftBitBtnClick() { Press(dirLeft); }
void TGameForm::RightBitBtnClick() { Press(dirRight); }
void TGameForm::UpBitBtnClick() { Press(dirUp); }
void TGameForm::DownBitBtnClick() { Press(dirDown); }

void TGameForm::Press(TDirection Direction)
{
    // Every press counts, also one that cannot move its token.
    ++MoveCount;
    ShowCount();
    TPressRecord Record(Game, *this);
    Game.Press(Direction, Record);
    // A winning press has congratulated the player and closed the window from inside the engine's
    // call: there is no board left to tell of.
    if (Game.IsWon())
        return;
    // Told once the press is done, never from the animation's steps.
    TellBoard();
    TellOutcome(Record.Outcome(Game));
}

void TGameForm::TellOutcome(const QString &Text) { Announce(this, Text); }

void TGameForm::TellBoard()
{
    for (const TToken &Token : Game.Tokens) {
        TBitBtn *Button = TokenButton(Token.Id);
        Button->setAccessibleName(TokenSpoken(Token));
        TellChosen(Button, Token.Id == Game.Selected);
    }
}

void TGameForm::ShowCount()
{
    // Shown at once: the animation that follows dispatches no paint events.
    TurnEdit->setText(QString::number(MoveCount));
    TurnEdit->repaint();
}

void TGameForm::BitBtn1Click()
{
    if (ConfirmationBox(QStringLiteral("Вы действительно хотите выйти?")) == mrYes)
        close();
}

void TGameForm::BitBtn3Click()
{
    if (ConfirmationBox(QStringLiteral("Вы действительно хотите начать новую игру?")) != mrYes)
        return;
    StartTime = Time();
    // The next tick shows the new game's time at once rather than at the old game's next second.
    Timer1->SetNextTick(0);
    MoveCount = 0;
    ShowCount();
    ResetButtons();
    Game.ResetBoard();
    TellBoard();
    TellOutcome(NewGameSpoken());
}

void TGameForm::BitBtn4Click() { RuleForm.ShowModal(); }
void TGameForm::BitBtn5Click() { AboutForm.ShowModal(); }

void TGameForm::Timer1Timer()
{
    const double Elapsed = Time() - StartTime;
    const QString Text = TimeToText(Elapsed);
    if (TimeEdit->text() != Text)
        TimeEdit->setText(Text);
    // The text can change only when a new whole second begins, so the next tick comes exactly then.
    // It is never more than a second ahead: a change of the system clock shows within a second.
    Timer1->SetNextTick(MillisecondsToNextSecond(Elapsed));
}

void TGameForm::Victory()
{
    Sleep(500);
    MessageBeep();
    InformationBox(QStringLiteral("Поздравляем! Вы очень умны."));
    close();
}

TBitBtn *TGameForm::TokenButton(std::uint8_t Id) const
{
    switch (Id) {
    case 1: return ABitBtn;
    case 2: return BBitBtn;
    case 3: return CBitBtn;
    case 4: return DBitBtn;
    }
    return nullptr;
}

namespace {

// Square differences count from where the button stands to where it goes, so a positive DeltaCol
// runs left and a positive DeltaRow runs up. Horizontal first, then vertical; no repaint, no pause.
void Travel(TBitBtn *Button, int DeltaCol, int DeltaRow)
{
    const int StepLeft = DeltaCol > 0 ? -1 : 1;
    for (int Step = 0; Step < Pitch * std::abs(DeltaCol); ++Step)
        Button->SetLeft(Button->Left() + StepLeft);
    const int StepTop = DeltaRow > 0 ? -1 : 1;
    for (int Step = 0; Step < Pitch * std::abs(DeltaRow); ++Step)
        Button->SetTop(Button->Top() + StepTop);
}

} // namespace

void TGameForm::SlideStep(std::uint8_t Id, TDirection Direction)
{
    TBitBtn *Button = TokenButton(Id);
    if (!Button || Direction > dirLeft)
        return;
    for (int Step = 0; Step < Pitch; ++Step) {
        switch (Direction) {
        case dirUp: Button->SetTop(Button->Top() - 1); break;
        case dirDown: Button->SetTop(Button->Top() + 1); break;
        case dirRight: Button->SetLeft(Button->Left() + 1); break;
        case dirLeft: Button->SetLeft(Button->Left() - 1); break;
        }
    }
}

void TGameForm::ReturnHome(std::uint8_t Id, int DeltaCol, int DeltaRow)
{
    TBitBtn *Button = TokenButton(Id);
    if (!Button)
        return;
    // Each size step keeps the button's centre: two pixels smaller, one pixel further in.
    Repaint();
    while (Button->Width() > DotSize) {
        Button->Repaint();
        Button->SetWidth(Button->Width() - 2);
        Button->SetHeight(Button->Height() - 2);
        Button->SetTop(Button->Top() + 1);
        Button->SetLeft(Button->Left() + 1);
    }
    Travel(Button, DeltaCol, DeltaRow);
    Repaint();
    while (Button->Width() < Pitch) {
        Button->Repaint();
        Button->SetWidth(Button->Width() + 2);
        Button->SetHeight(Button->Height() + 2);
        Button->SetTop(Button->Top() - 1);
        Button->SetLeft(Button->Left() - 1);
        Sleep(1);
    }
}

void TGameForm::ResetButtons()
{
    // Every difference is taken before any button moves.
    std::array<TSquare, 4> Deltas;
    for (const TToken &Token : Game.Tokens) {
        const TSquare Home = HomeSquare(Token.Id);
        Deltas[Token.Id - 1] = {Token.Col - Home.Col, Token.Row - Home.Row};
    }
    for (std::uint8_t Id = 1; Id <= 4; ++Id)
        Travel(TokenButton(Id), Deltas[Id - 1].Col, Deltas[Id - 1].Row);
}
