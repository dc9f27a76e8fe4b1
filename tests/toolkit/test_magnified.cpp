// The Qt behaviour that magnified painting works around: render() called on a widget in the middle
// of its paint event takes itself for a recursive repaint, unless Qt's in-paint mark is taken off
// for the nested pass.
#include <QImage>
#include <QRegularExpression>
#include <QPainter>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// A red widget that, while it paints, renders itself once more into Nested.
class TSelfRendering : public QWidget {
public:
    explicit TSelfRendering(bool Lift) : LiftMark(Lift) { resize(8, 8); }
    QImage Nested;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Opened first and kept open, as the magnifying painter is.
        QPainter Painter(this);
        Painter.fillRect(rect(), Qt::red);
        if (!Nested.isNull())
            return;
        Nested = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        Nested.fill(Qt::transparent);
        if (LiftMark)
            setAttribute(Qt::WA_WState_InPaintEvent, false);
        render(&Nested);
        if (LiftMark)
            setAttribute(Qt::WA_WState_InPaintEvent, true);
    }

private:
    bool LiftMark;
};

} // namespace

class TMagnifiedTest : public QObject {
    Q_OBJECT
private slots:
    // Should the first row fail after a Qt update, Qt renders inside a paint event without
    // complaint and the magnified painting no longer needs to lift the mark.
    void RenderingInsideAPaintEventNeedsTheMarkLifted()
    {
        {
            TSelfRendering Widget(false);
            QTest::ignoreMessage(QtWarningMsg, "QWidget::repaint: Recursive repaint detected");
            PaintOnScreen(Widget);
        }
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        TSelfRendering Widget(true);
        PaintOnScreen(Widget);
        QCOMPARE(Widget.Nested.pixel(4, 4), qRgb(255, 0, 0));
    }

private:
    // As a control of a window is painted: on screen, through the window's backing store.
    static void PaintOnScreen(QWidget &Widget)
    {
        Widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Widget));
        Widget.repaint();
    }
};

QTEST_MAIN(TMagnifiedTest)
#include "test_magnified.moc"
