// The timing picture as the window paints it, read from the pixels at 1x and
// 2x in the user's language: every time label on the axis whole inside the
// drawing, the longest ("4.545 ms", "49.98 µs") included.
#include "core/circuit_timing.h"
#include "core/number_text.h"
#include "core/window/timing_picture.h"
#include "qt/drawing_painter.h"
#include "qt/face.h"
#include "qt/language.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace resonaut::qt {

class TimingPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUsersLanguage(*qApp, {QStringLiteral(RESONAUT_LOCALE_DIR)}); }

    void axisLabelsAreWhole_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("vdd");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("scale");
        for (const int scale : {1, 2}) {
            const QByteArray at = " at " + QByteArray::number(scale) + "x";
            QTest::newRow("440 Hz tone, Type 2" + at) << "0.44"
                                                      << ""
                                                      << "" << 5 << 2 << scale;
            QTest::newRow("40 kHz driver, 12 V, 1 nF" + at) << "40"
                                                            << "14.44"
                                                            << "1000" << 12 << 1 << scale;
            QTest::newRow("1 kHz" + at) << ""
                                        << "100"
                                        << "5400" << 5 << 1 << scale;
        }
    }
    void axisLabelsAreWhole()
    {
        QFETCH(QString, f);
        QFETCH(QString, r);
        QFETCH(QString, c);
        QFETCH(int, vdd);
        QFETCH(int, type);
        QFETCH(int, scale);
        const TimingReading reading = ReadTiming(f.toStdString(), r.toStdString(), c.toStdString(), vdd,
                                                 type == 1 ? CircuitType::Type1 : CircuitType::Type2);
        QVERIFY(reading.timing);
        const Drawing drawing = TimingDrawing(reading, DecimalSeparator());
        // The axis labels (the centred texts) alone, painted on a ground wider
        // than the drawing, which does not clip texts: a label that runs past
        // the drawing's edge shows there.
        Drawing labels = drawing;
        labels.elements.clear();
        for (const DrawElement &e : drawing.elements)
            if (e.kind == DrawElement::Kind::Text && e.centred)
                labels.elements.push_back(e);
        const int spare = 120;
        QImage image((drawing.width + spare) * scale, drawing.height * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            PaintDrawing(painter, labels, WindowFont(13));
        }
        int right = -1;  // the rightmost dark column
        for (int y = 0; y < image.height(); ++y)
            for (int x = right + 1; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    right = x;
        QVERIFY2(right < (drawing.width - 2) * scale,
                 qPrintable(QString::fromStdString(labels.elements.back().text) +
                            QString(": ink to %1, the frame at %2").arg(right).arg((drawing.width - 1) * scale)));
        QCOMPARE(static_cast<int>(labels.elements.size()), 5);  // two periods' five marks
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::TimingPictureTest)
#include "timing_picture_test.moc"
