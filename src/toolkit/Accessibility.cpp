// What assistive technology (a screen reader) is told about the toolkit's windows and controls.
#include "Accessibility.h"

#include "GraphicControls.h"
#include "TBitBtn.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QVariant>

#include <algorithm>

namespace {

// Marks kept on the widgets themselves, so the windows need no accessibility members.
constexpr char DecorationMark[] = "puzDecoration";
constexpr char ReadInLinesMark[] = "puzReadInLines";
constexpr char ChosenMark[] = "puzChosen"; // absent on a button that is no choice

// A window's parts are its windowed controls and its graphic controls, in the order they were made.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(QWidget *Form) : QAccessibleWidget(Form, QAccessible::Window) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface *child(int Index) const override
    {
        const QObjectList List = Children();
        return Index >= 0 && Index < List.size() ? QAccessible::queryAccessibleInterface(List[Index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        return Child ? int(Children().indexOf(Child->object())) : -1;
    }

private:
    // Worked out on each call: the tree asks rarely, and the windows' controls never change.
    QObjectList Children() const
    {
        QObjectList List = ControlsOf(*widget());
        // A bevel only frames what lies within it.
        List.removeIf([](const QObject *Control) {
            return Control->property(DecorationMark).toBool() || qobject_cast<const TBevel *>(Control);
        });
        // A control belongs to the line of text its bottom edge stands on: a picture set into a
        // line starts higher than the text but ends level with it.
        if (widget()->property(ReadInLinesMark).toBool())
            std::stable_sort(List.begin(), List.end(), [](const QObject *A, const QObject *B) {
                const QRect First = BoundsOf(*A);
                const QRect Second = BoundsOf(*B);
                return std::pair(First.bottom(), First.left()) < std::pair(Second.bottom(), Second.left());
            });
        return List;
    }
};

// A graphic control is read as a part of its window, where its window shows it.
class TGraphicAccessible : public QAccessibleObject {
public:
    TGraphicAccessible(TGraphicControl *Control, QAccessible::Role Kind) : QAccessibleObject(Control), ControlRole(Kind) {}

    QAccessible::Role role() const override { return ControlRole; }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.invisible = !Form()->isVisible();
        return State;
    }
    QString text(QAccessible::Text Which) const override
    {
        if (Which != QAccessible::Name)
            return {};
        if (const QString Name = Control()->AccessibleName(); !Name.isEmpty())
            return Name;
        if (const auto *Label = qobject_cast<const TLabel *>(Control()))
            return Label->Caption();
        return {};
    }
    QRect rect() const override
    {
        const QRect Bounds = Control()->BoundsRect();
        return {Form()->mapToGlobal(Bounds.topLeft()), Bounds.size()};
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(Form()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
    TGraphicControl *Control() const { return static_cast<TGraphicControl *>(object()); }
    QWidget *Form() const { return static_cast<QWidget *>(object()->parent()); }
    QAccessible::Role ControlRole;
};

class TBitBtnAccessible : public QAccessibleWidget {
public:
    explicit TBitBtnAccessible(TBitBtn *Button) : QAccessibleWidget(Button, QAccessible::Button) {}

    QString text(QAccessible::Text Kind) const override
    {
        QString Text = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && Text.isEmpty())
            Text = ShownCaption(Button()->text()).Text;
        return Text;
    }

    // A button for one of a set of choices is what a screen reader calls a radio button, so it
    // says "selected" or "not selected" with the name.
    QAccessible::Role role() const override
    {
        return Button()->property(ChosenMark).isValid() ? QAccessible::RadioButton : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.pressed = Button()->isDown();
        if (const QVariant Chosen = Button()->property(ChosenMark); Chosen.isValid()) {
            State.checkable = true;
            State.checked = Chosen.toBool();
        }
        return State;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &Action) override
    {
        if (Action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(Action);
    }

private:
    TBitBtn *Button() const { return static_cast<TBitBtn *>(widget()); }
};

QAccessibleInterface *ToolkitAccessible(const QString &ClassName, QObject *Object)
{
    // Each class is asked for by its own name first, so a window class derived from TForm comes
    // here as "TForm" only after no one has claimed it by its own.
    if (ClassName == QLatin1String("TForm"))
        return new TFormAccessible(static_cast<QWidget *>(Object));
    if (ClassName == QLatin1String("TBitBtn"))
        return new TBitBtnAccessible(static_cast<TBitBtn *>(Object));
    if (ClassName == QLatin1String("TShape") || ClassName == QLatin1String("TLabel"))
        return new TGraphicAccessible(static_cast<TGraphicControl *>(Object), QAccessible::StaticText);
    if (ClassName == QLatin1String("TImage"))
        return new TGraphicAccessible(static_cast<TGraphicControl *>(Object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibility() { QAccessible::installFactory(ToolkitAccessible); }

void MarkAsDecoration(QObject *Control) { Control->setProperty(DecorationMark, true); }

void ReadInLines(QWidget *Window) { Window->setProperty(ReadInLinesMark, true); }

void TellChosen(QWidget *Button, bool Chosen)
{
    const QVariant Before = Button->property(ChosenMark);
    Button->setProperty(ChosenMark, Chosen);
    if (Before.isValid() && Before.toBool() == Chosen)
        return;
    QAccessible::State Changed;
    Changed.checked = true;
    QAccessibleStateChangeEvent Event(Button, Changed);
    QAccessible::updateAccessibility(&Event);
}
