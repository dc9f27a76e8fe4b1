// What assistive technology (a screen reader) is told about the toolkit's windows and controls.
#include "Accessibility.h"

#include "Controls.h"
#include "TBitBtn.h"
#include "TForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include <algorithm>

namespace {

// Marks kept on the widgets themselves, so the windows need no accessibility members.
constexpr char DecorationMark[] = "puzDecoration";
constexpr char ReadInLinesMark[] = "puzReadInLines";
constexpr char ChosenMark[] = "puzChosen"; // absent on a button that is no choice

class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(QWidget *Form) : QAccessibleWidget(Form, QAccessible::Window) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface *child(int Index) const override
    {
        const QList<QWidget *> List = Children();
        return Index >= 0 && Index < List.size() ? QAccessible::queryAccessibleInterface(List[Index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        if (!Child || !Child->object() || !Child->object()->isWidgetType())
            return -1;
        return int(Children().indexOf(static_cast<QWidget *>(Child->object())));
    }

private:
    // Worked out on each call: the tree asks rarely, and the windows' controls never change.
    QList<QWidget *> Children() const
    {
        QList<QWidget *> List;
        for (QObject *Object : widget()->children()) {
            auto *Child = qobject_cast<QWidget *>(Object);
            if (Child && !Child->isWindow() && !Child->property(DecorationMark).toBool())
                List.append(Child);
        }
        // A control belongs to the line of text its bottom edge stands on: a picture set into a
        // line starts higher than the text but ends level with it.
        if (widget()->property(ReadInLinesMark).toBool())
            std::stable_sort(List.begin(), List.end(), [](const QWidget *A, const QWidget *B) {
                const QRect First = A->geometry();
                const QRect Second = B->geometry();
                return std::pair(First.bottom(), First.left()) < std::pair(Second.bottom(), Second.left());
            });
        return List;
    }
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
    if (ClassName == QLatin1String("TShape"))
        return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::StaticText);
    if (ClassName == QLatin1String("TImage"))
        return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibility() { QAccessible::installFactory(ToolkitAccessible); }

void MarkAsDecoration(QWidget *Widget) { Widget->setProperty(DecorationMark, true); }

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
