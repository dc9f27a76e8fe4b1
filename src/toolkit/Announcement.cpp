// Spoken announcements: a sentence a screen reader says at once, wherever the focus stands.
//
// Why a notification and not a changed description or name of the focused control: Qt 6.4's AT-SPI
// bridge sends the changed object instead of the new text with a description or name change, and
// Orca 43 then says nothing ("bad content sent to speak()"); Qt 6.8 sends the text and Orca 48
// speaks it, so a description would be heard on one and not the other. An object of the
// notification role that becomes showing carries no changed text at all: the reader asks for its
// name, so one way serves every Qt we build with. Measured first with Qt 6.4.2 and Orca 43.1;
// test_orca_speech, which hears every announcement through Orca, passes with Qt 6.4 and Orca 43
// (Debian 12), Qt 6.8 and Orca 48 (Debian 13) and Qt 6.11 and Orca 49 (unstable).
#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace {

// One announcement. It is a plain object, not a widget, so nothing on screen changes, and it is
// no child the window's accessible interface lists: a reader walking the window never meets it.
class TAnnouncement : public QObject {
public:
    TAnnouncement(QWidget *Window, const QString &Text) : QObject(Window), Sentence(Text) {}
    const QString Sentence;
};

class TAnnouncementAccessible : public QAccessibleObject {
public:
    explicit TAnnouncementAccessible(TAnnouncement *Announcement) : QAccessibleObject(Announcement) {}

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Name ? static_cast<TAnnouncement *>(object())->Sentence : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    // Visible and showing, as a notification must be for a reader to say it; it covers no pixels.
    QAccessible::State state() const override { return {}; }
};

// Makes a window's announcements. Each is an object of its own, so a reader that keeps the names
// it has read (libatspi does) never says an earlier text again; the one before goes when the next
// is made, by then long read.
class TAnnouncer : public QObject {
public:
    explicit TAnnouncer(QWidget *Form) : QObject(Form), Window(Form) { Form->installEventFilter(this); }

    void Announce(const QString &Text)
    {
        if (Window->isActiveWindow()) {
            Show(Text);
            Waiting.clear();
        } else {
            Waiting = Text; // only the latest is worth hearing
        }
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched == Window && Event->type() == QEvent::WindowActivate && !Waiting.isEmpty()) {
            Show(Waiting);
            Waiting.clear();
        }
        return false;
    }

private:
    void Show(const QString &Text)
    {
        delete Last;
        Last = new TAnnouncement(Window, Text);
        QAccessible::registerAccessibleInterface(new TAnnouncementAccessible(Last));
        QAccessibleEvent Event(Last, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&Event);
    }

    QWidget *const Window;
    QPointer<TAnnouncement> Last;
    QString Waiting;
};

constexpr char AnnouncerMark[] = "puzAnnouncer";

} // namespace

void Announce(QWidget *Window, const QString &Text)
{
    // Without a reader listening there is no one to tell, and no object need be made.
    if (!QAccessible::isActive())
        return;
    auto *Announcer = static_cast<TAnnouncer *>(Window->property(AnnouncerMark).value<QObject *>());
    if (!Announcer) {
        Announcer = new TAnnouncer(Window);
        Window->setProperty(AnnouncerMark, QVariant::fromValue<QObject *>(Announcer));
    }
    Announcer->Announce(Text);
}
