// The dialog "Abrir escena" in every language the program speaks, at the
// scale factor in QT_SCALE_FACTOR (the suite runs it at 1, 1.5 and 2): no
// wider than the window it opens over, and every text whole, also with a
// file of several bands in a row. The same for every caption a band box can
// show, of every sensor's bands, and for the keys and legends drawn over the
// composite's box.
#include "SceneFixtures.h"
#include "testsupport.h"

#include "areas/composition/CompositeKey.h"
#include "areas/composition/IndexLegend.h"
#include "areas/composition/OpenSceneDialog.h"
#include "areas/composition/PictureOverlay.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SceneTexts.h"
#include "controls/CaptionLabel.h"
#include "controls/NumberedMark.h"
#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"
#include "scene/OlindaScene.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace
{

// Labels whose text is wider (or, wrapped, taller) than their room, and
// buttons as the window's own check measures them.
QStringList clippedTexts(QWidget &dialog)
{
    QStringList clipped = clippedCaptions(dialog);
    for (auto *label : dialog.findChildren<QLabel *>()) {
        if (!label->isVisible())
            continue;
        const QRect room = label->contentsRect();
        const bool cut = label->wordWrap()
                             ? label->heightForWidth(room.width()) > room.height()
                             : label->fontMetrics().horizontalAdvance(label->text()) > room.width();
        if (cut)
            clipped << label->text();
    }
    for (auto *combo : dialog.findChildren<QComboBox *>())
        if (combo->isVisible() && combo->width() < combo->sizeHint().width())
            clipped << combo->currentText();
    // A list's cells and its header, each less the margins the style leaves
    // either side of its text (a header's are its own, not a cell's).
    for (auto *list : dialog.findChildren<QTreeWidget *>()) {
        if (!list->isVisible())
            continue;
        const QStyle *style = list->style();
        const int cellMargins =
            2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const QHeaderView *header = list->header();
        const int headerMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < list->columnCount(); ++column) {
            const int section = header->sectionSize(column);
            const QString title = list->headerItem()->text(column);
            if (header->fontMetrics().horizontalAdvance(title) > section - headerMargins)
                clipped << title;
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const QString text = list->topLevelItem(row)->text(column);
                if (list->fontMetrics().horizontalAdvance(text) > section - cellMargins)
                    clipped << text;
            }
        }
    }
    return clipped;
}

} // namespace

namespace
{

// The window in the test row's language ("lang", "language" columns), shown; null where the
// language or the window did not come up.
struct ShownWindow {
    std::deque<float> draws;
    ColoresRgb window{std::make_unique<FixedRandom>(&draws)};
};

std::unique_ptr<ShownWindow> shownInRowLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    setLocaleEnvironment({"LANG=" + lang});
    if (installProgramLanguage(*qApp) != language)
        return nullptr;
    auto shown = std::make_unique<ShownWindow>();
    shown->window.show();
    if (!QTest::qWaitForWindowExposed(&shown->window))
        return nullptr;
    return shown;
}

} // namespace

class TestDialogFit : public QObject
{
    Q_OBJECT

private slots:
    void fitsUnderTheWindow_data();
    void fitsUnderTheWindow();
    void everyBandCaptionFits_data();
    void everyBandCaptionFits();
    void everyKeyFitsItsQuarter_data();
    void everyKeyFitsItsQuarter();
    void keyAndLegendLinesBreakBetweenItems_data();
    void keyAndLegendLinesBreakBetweenItems();
    void sceneNameShortenedAtItsEnd_data();
    void sceneNameShortenedAtItsEnd();
    void pinsStayUnderTheKey_data();
    void pinsStayUnderTheKey();
};

namespace
{
void addLanguages(bool withNotes)
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>(
        "note"); // filled from a folder with no bands: a long note above the rows
    // A file of this many bands in the first row: 7 lists them under the order with the
    // longest texts, 4 is no sensor's count; 0 for none.
    QTest::addColumn<int>("stack");
    // A product of this many band files, one row each: more than the dialog
    // shows, so its rows scroll; 0 for none.
    QTest::addColumn<int>("files");

    const QList<std::pair<const char *, const char *>> languages{
        {"es_ES.UTF-8", ""},
        {"ca_ES.UTF-8@valencia", "ca@valencia"},
        {"ca_ES.UTF-8", "ca"},
        {"pt_BR.UTF-8", "pt_BR"},
        {"en_US.UTF-8", "en"}};
    for (const auto &[lang, language] : languages) {
        const QString name = *language ? QString::fromLatin1(language) : QStringLiteral("es");
        QTest::newRow(qPrintable(name)) << lang << language << false << 0 << 0;
        if (!withNotes)
            continue;
        QTest::newRow(qPrintable(name + QStringLiteral(", with a note")))
            << lang << language << true << 0 << 0;
        for (int bands : {7, 4})
            QTest::newRow(qPrintable(name + QStringLiteral(", a file of %1 bands").arg(bands)))
                << lang << language << false << bands << 0;
        QTest::newRow(qPrintable(name + QStringLiteral(", a product of 12 band files")))
            << lang << language << false << 0 << 12;
    }
}
} // namespace

void TestDialogFit::fitsUnderTheWindow_data()
{
    addLanguages(true);
}

void TestDialogFit::everyBandCaptionFits_data()
{
    addLanguages(false);
}

void TestDialogFit::everyKeyFitsItsQuarter_data()
{
    addLanguages(false);
}

// Every recipe's key, with a long product name, over the composite's box: within its bottom
// quarter, every line within its width; and Olinda's own keys, which have no scene line.
void TestDialogFit::everyKeyFitsItsQuarter()
{
    const auto shown = shownInRowLanguage();
    QVERIFY2(shown, "the row's language or the window did not come up");
    ColoresRgb &window = shown->window;
    const QWidget *box = window.findChild<QWidget *>(QStringLiteral("Img543"));
    const QRect picture = box->rect();
    const QString product = QStringLiteral("S2B_MSIL2A_20230601T105621_N0509_R094_T31TCJ");
    QStringList tooTall;
    for (Sensor sensor : {Sensor::EtmPlus, Sensor::Oli, Sensor::Sentinel2}) {
        for (const BandRecipe *recipe : bandRecipesFor(sensor)) {
            // The longest: naming the colour of the pixels without data.
            const CompositeKey key = compositeKey(*recipe, sensor, product, true);
            const QRect area = keyRect(picture, key, box->font());
            if (area.height() > picture.height() / 4)
                tooTall << QStringLiteral("%1 (%2 px)").arg(key.title).arg(area.height());
        }
    }
    for (const BandRecipe *recipe : bandRecipesFor(kOlindaSensor)) {
        const CompositeKey key = compositeKey(*recipe, kOlindaSensor, QString());
        const QRect area = keyRect(picture, key, box->font());
        if (area.height() > picture.height() / 4)
            tooTall << QStringLiteral("%1 on Olinda (%2 px)").arg(key.title).arg(area.height());
    }
    QVERIFY2(tooTall.isEmpty(), qPrintable(tooTall.join(QStringLiteral("; "))));
}

void TestDialogFit::keyAndLegendLinesBreakBetweenItems_data()
{
    addLanguages(false);
}

// Every recipe's key and every index legend over the composite's box: each line holds whole
// items ("agua: negro" never split from its colour) and fits the box; a legend's item wider
// than a line by itself is the only one wrapped, and then alone on its lines.
void TestDialogFit::keyAndLegendLinesBreakBetweenItems()
{
    const auto shown = shownInRowLanguage();
    QVERIFY2(shown, "the row's language or the window did not come up");
    ColoresRgb &window = shown->window;
    const QWidget *box = window.findChild<QWidget *>(QStringLiteral("Img543"));
    const QFont font = box->font();
    const QFontMetrics metrics(font);
    const int width = overlayTextWidth(box->rect());
    QStringList itemTexts;
    for (Sensor sensor : {Sensor::EtmPlus, Sensor::Oli, Sensor::Sentinel2})
        for (const BandRecipe *recipe : bandRecipesFor(sensor))
            itemTexts << compositeKey(*recipe, sensor, QString(), true).items;
    for (const SpectralIndex &index : spectralIndices()) {
        itemTexts << indexLegend({index.kind, std::nullopt}, Sensor::Oli, {}).items;
        itemTexts << indexLegend({index.kind, IndexRange{-0.12, 0.87}}, Sensor::Oli, {}).items;
    }
    const QString separator = QStringLiteral(" · ");
    QStringList broken;
    for (const QString &items : itemTexts) {
        const QStringList lines =
            itemLines(items, font, width).replace(QChar(QChar::Nbsp), QLatin1Char(' ')).split('\n');
        for (const QString &item : items.split(separator)) {
            const bool onOneLine =
                std::any_of(lines.begin(), lines.end(),
                            [&](const QString &line) { return line.contains(item); });
            if (!onOneLine && metrics.horizontalAdvance(item) <= width)
                broken << item;
        }
        for (const QString &line : lines)
            if (line.contains(separator) && metrics.horizontalAdvance(line) > width)
                broken << line;
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(" | "))));
}

void TestDialogFit::sceneNameShortenedAtItsEnd_data()
{
    addLanguages(false);
}

// A product's name too long for the key's last line keeps its start (mission, level, place,
// date) and loses its end, within the box.
void TestDialogFit::sceneNameShortenedAtItsEnd()
{
    const auto shown = shownInRowLanguage();
    QVERIFY2(shown, "the row's language or the window did not come up");
    ColoresRgb &window = shown->window;
    const QWidget *box = window.findChild<QWidget *>(QStringLiteral("Img543"));
    const int width = overlayTextWidth(box->rect());
    const QString product =
        QStringLiteral("S2B_MSIL2A_20230601T105621_N0509_R094_T31TCJ_20230601T140000");
    QVERIFY(box->fontMetrics().horizontalAdvance(product) > width); // it must be shortened
    const QString line = overlaySceneLine(product, box->font(), width);
    QVERIFY2(line.endsWith(QChar(0x2026)), qPrintable(line));
    const QString kept = line.chopped(1);
    QVERIFY2(product.startsWith(kept) && kept.startsWith("S2B_MSIL2A_20230601"), qPrintable(line));
    QVERIFY(box->fontMetrics().horizontalAdvance(line) <= width);
}

void TestDialogFit::pinsStayUnderTheKey_data()
{
    addLanguages(false);
}

// A pin on a pixel under the key: the key's text is drawn whole over it.
void TestDialogFit::pinsStayUnderTheKey()
{
    const auto shown = shownInRowLanguage();
    QVERIFY2(shown, "the row's language or the window did not come up");
    ColoresRgb &window = shown->window;
    const QWidget *composite = window.findChild<QWidget *>(QStringLiteral("Img543"));
    const CompositeKey key = compositeKey(*bandRecipeWithId("colorInfrared"), Sensor::EtmPlus,
                                          QStringLiteral("LE07_L1TP_214065_20030601"), true);
    PictureBox box(&window);
    box.setGeometry(composite->geometry());
    box.setFont(composite->font());
    box.show();
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(qRgb(90, 110, 70));
    box.setPicture(picture, false);
    box.setOverlay(
        [&](QPainter &painter, const QRect &drawn) { paintKey(painter, drawn, key, box.font()); });
    const QImage bare = box.grab().toImage();
    // A white pixel of the key's text, and the picture pixel drawn there. Only the full
    // strokes are pure white, and at a small size few of the lines' are: the title's count.
    const QRect area = keyRect(box.rect(), key, box.font());
    const int ratio = int(std::ceil(bare.devicePixelRatio()));
    std::optional<QPoint> text;
    for (int y = area.top(); !text && y < area.bottom(); ++y)
        for (int x = area.left(); !text && x < area.right(); ++x)
            if (bare.pixel(QPointF(QPointF(x, y) * bare.devicePixelRatio()).toPoint()) ==
                qRgb(255, 255, 255))
                text = QPoint(x, y);
    QVERIFY(text);
    const QPoint pixel(text->x() * picture.width() / box.width(),
                       text->y() * picture.height() / box.height());
    box.setNumberedMarks({{pixel, 1, QColor(230, 159, 0)}});
    const QImage pinned = box.grab().toImage();
    int covered = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            // The glyphs' full strokes; their antialiased rims blend with what lies under.
            covered +=
                bare.pixel(x, y) == qRgb(255, 255, 255) && pinned.pixel(x, y) != bare.pixel(x, y);
    QVERIFY2(
        covered == 0,
        qPrintable(
            QStringLiteral("%1 pixels of the key's text covered (x%2)").arg(covered).arg(ratio)));
}

// Each band a box can hold, of every sensor, captioned in each box.
void TestDialogFit::everyBandCaptionFits()
{
    const auto shown = shownInRowLanguage();
    QVERIFY2(shown, "the row's language or the window did not come up");
    ColoresRgb &window = shown->window;
    auto *label = window.findChild<CaptionLabel *>(QStringLiteral("LblGC_3"));
    QStringList clipped;
    for (Sensor sensor : {Sensor::Tm, Sensor::EtmPlus, Sensor::Oli, Sensor::Sentinel2}) {
        for (const SensorBand &band : sensorBands(sensor)) {
            if (!band.forComposites)
                continue;
            const OfferedBand offered{QLatin1String(band.number),
                                      band.standIn ? BandRole::None : band.role};
            label->setCaption(boxCaption(sensor, offered));
            clipped << clippedCaptions(window);
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestDialogFit::fitsUnderTheWindow()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(bool, note);
    QFETCH(int, stack);
    QFETCH(int, files);
    const auto shown = shownInRowLanguage();
    QVERIFY2(shown, "the row's language or the window did not come up");
    ColoresRgb &window = shown->window;
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    OpenSceneDialog *dialog = window.sceneMenu().openDialog();
    if (note)
        dialog->fillFromFolder(empty.path());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (stack) {
        // A Landsat 5 name: the TM order with its thermal band comes first.
        const QString file = empty.filePath("LT05_L1TP_219076_20110807_20161007_01_T1_stack.tif");
        QVERIFY(fixtures::writeStackedTiff(file, stack, 30, 20,
                                           [](int x, int y, int k) { return 1 + x + y + k; }));
        SceneRequest request;
        request.bands = {{file, 0, {}, BandRole::Red}};
        dialog->fill(request);
        QTRY_VERIFY(!dialog->isInspecting());
        QVERIFY(dialog->findChild<QWidget *>("stackCount")->isVisible());
        QCOMPARE(dialog->findChild<QWidget *>("stackBands")->isVisible(), stack == 7);
    }
    if (files) {
        // Sentinel-2 band files, the lesson's three first, as the dialog fills them.
        const QStringList numbers{"4", "8", "11", "1", "2", "3", "5", "6", "7", "8A", "9", "12"};
        SceneRequest request;
        request.sensor = Sensor::Sentinel2;
        for (int i = 0; i < files; ++i) {
            const QString &number = numbers[i % numbers.size()];
            const QString file =
                empty.filePath(QStringLiteral("T31TCJ_20230601T105621_B%1.tif")
                                   .arg(number.size() == 1 ? "0" + number : number));
            QVERIFY(fixtures::writeStackedTiff(file, 1, 30, 20,
                                               [](int x, int y, int) { return 1 + x + y; }));
            request.bands.push_back(
                {file, 0, number, i < 3 ? kRoles[std::size_t(i)] : BandRole::None});
        }
        dialog->fill(request);
        QTRY_VERIFY(!dialog->isInspecting());
        auto *rows = dialog->findChild<QScrollArea *>(QStringLiteral("bandRows"));
        QVERIFY(rows);
        QTRY_VERIFY(rows->verticalScrollBar()->isVisible());
        // Every field of a row, and the column titles, in sight beside the scroll bar.
        QApplication::processEvents();
        QStringList cut;
        for (QWidget *child : rows->widget()->findChildren<QWidget *>()) {
            const QRect in = QRect(child->mapTo(rows->viewport(), QPoint()), child->size());
            if (child->isVisible() && in.right() >= rows->viewport()->width())
                cut << child->objectName() + QLatin1Char(' ') + child->metaObject()->className();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", ")));
    }
    QApplication::processEvents();

    QCOMPARE(window.width(), 714);
    QVERIFY2(dialog->width() <= window.width(),
             qPrintable(QStringLiteral("%1 px wide").arg(dialog->width())));
    QVERIFY2(dialog->minimumSizeHint().width() <= window.width(),
             qPrintable(QStringLiteral("at least %1 px").arg(dialog->minimumSizeHint().width())));
    const QStringList clipped = clippedTexts(*dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    dialog->close();
}

QTEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
