// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "pages/UInstall5.h"
#include "widgets/TImage.h"
#include "widgets/TImageList.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"
#include "widgets/TWindowFrame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <memory>

// Runs with the screen scaled by the toolkit (QT_SCALE_FACTOR, or a screen of
// 144 dots per inch, which must round to a factor of 2);
// BREVIX_EXPECTED_RATIO names the whole factor every page must be drawn at.
namespace {

// An unset variable or one that is not a whole number reads as 0, which screenRatioIsWhole
// refuses. The other tests multiply page pixels by this value to find their place on the screen.
int expectedRatio()
{
    return qEnvironmentVariableIntValue("BREVIX_EXPECTED_RATIO");
}

// Colours of `area` of `image` (device pixels).
QSet<QRgb> coloursIn(const QImage& image, const QRect& area)
{
    // The area is cut to the image first, because pixel() must not be asked for a place outside
    // it. An area wholly outside leaves an empty rectangle, whose bottom lies above its top, so
    // the loops do not run and the set stays empty.
    QSet<QRgb> colours;
    const QRect rect = area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        // Alpha is forced to opaque so that one colour counts once, whatever the alpha byte of the
        // image holds, and so that it compares equal to the opaque values of paletteColours.
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    }
    return colours;
}

// The palette's colours, and their inverses, which the focus rectangle uses.
QSet<QRgb> paletteColours(const QPalette& palette)
{
    QSet<QRgb> colours;
    // The colour groups are walked together, so a disabled or inactive control finds its colours
    // here as well as an active one.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgb colour = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgb();
            colours.insert(colour);
            // The exclusive or turns round the three colour bytes and leaves alpha alone: #c0c0c0
            // brings #3f3f3f with it.
            colours.insert(colour ^ 0x00ffffffu);
        }
    }
    return colours;
}

// The part of a control that draws its caption: for a choice, what lies
// beside its round indicator, which is drawn smoothed.
QRect captionPart(QWidget* widget)
{
    if (auto* choice = qobject_cast<QRadioButton*>(widget)) {
        // The style works out the caption's place from the option, so the option needs both the
        // button's state, taken by initFrom, and its text. The rectangle returned is in the
        // button's own page pixels, as rect() is for other controls.
        QStyleOptionButton option;
        option.initFrom(choice);
        option.text = choice->text();
        return choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice);
    }
    return widget->rect();
}

// The bounding box of the pixels of `colour` within `area`.
QRect inkBox(const QImage& image, QColor colour, const QRect& area)
{
    // A null rectangle united with a pixel becomes that pixel, so the box starts at the first hit
    // and grows from there. With no hit it stays null, and the caller must test for that before
    // comparing sizes.
    QRect box;
    const QRect rect = area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // QColor::rgb() is opaque, so the image's pixel is made opaque too before the two are
            // compared.
            if ((image.pixel(x, y) | 0xff000000u) == colour.rgb())
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Whether `picture`, enlarged r times with hard pixel edges, lies in `image`
// with its top-left corner somewhere in `search`. Fully transparent pixels
// of the picture may show anything.
bool containsEnlarged(const QImage& image, const QImage& picture, int r, const QRect& search)
{
    // FastTransformation repeats the nearest pixel instead of averaging, which gives each picture
    // pixel a hard r × r block. A smooth transformation would put blended shades into the pattern
    // and nothing drawn sharply could match it.
    const QImage enlarged = picture.convertToFormat(QImage::Format_ARGB32)
                                .scaled(picture.size() * r, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Each place in the search area, its last row and column included, is tried as the top-left
    // corner, in screen pixels. The cost grows with the search area times the picture, but a wrong
    // place is usually given up at its first differing pixel.
    for (int top = search.top(); top <= search.bottom(); ++top) {
        for (int left = search.left(); left <= search.right(); ++left) {
            bool match = true;
            // The inner break leaves only the current row; the test of match in this loop's
            // condition ends the remaining rows.
            for (int y = 0; match && y < enlarged.height(); ++y) {
                for (int x = 0; x < enlarged.width(); ++x) {
                    const QRgb want = enlarged.pixel(x, y);
                    if (qAlpha(want) == 0)
                        continue;
                    const QPoint at(left + x, top + y);
                    // The bounds are tested before the pixel is read. A picture pixel that would
                    // fall outside the image counts as a mismatch, so a picture cut off at the
                    // edge is not found.
                    if (!image.rect().contains(at) ||
                        (image.pixel(at) | 0xff000000u) != (want | 0xff000000u)) {
                        match = false;
                        break;
                    }
                }
            }
            if (match)
                return true;
        }
    }
    return false;
}

// Which part of a control must be the enlargement of its 100 % drawing.
enum class Part {
    Whole, // but for an accelerator's line, whose thickness is a rule of its own
    Edges, // its frame and scroll bars, not what its viewport shows
};

// The rows of a button's accelerator line at 100 %: the three below its
// caption's letters, where the font engine's line and the period's lie, and
// one more for the white copy of an etched caption.
QRect acceleratorRows(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // For other widgets and for captions without an accelerator the result is an empty rectangle,
    // and taking that from a region changes nothing.
    if (!button || !button->text().contains(QLatin1Char('&')))
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool choice = qobject_cast<QRadioButton*>(widget);
    const QRect contents = widget->style()->subElementRect(
        choice ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, widget);
    const QFontMetrics metrics(widget->font());
    // Centres a line of text in the contents, with an odd spare pixel going above it. With
    // contents at top 4 and height 17, and a font of height 13 and ascent 11, top is 4 + 5 / 2 =
    // 6, and the four rows start at the baseline, 6 + 11 = 17, and end at 20.
    const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
    return QRect(0, top + metrics.ascent(), widget->width(), 4);
}

// The first pixel where `scaled` is not `single` enlarged r times, each
// page pixel a block of r × r screen pixels, within `area` (page pixels of
// `single`); an empty text where there is none.
QString enlargementFault(const QImage& scaled, const QImage& single, int r, const QRegion& area)
{
    // The sizes must agree before pixels are compared, since the loops below read `scaled` at
    // places worked out from `single`. An 82 × 25 control at r = 2 has to come as 164 × 50.
    if (scaled.size() != single.size() * r)
        return QStringLiteral("drawn %1 × %2 instead of %3 × %4")
            .arg(scaled.width())
            .arg(scaled.height())
            .arg(single.width() * r)
            .arg(single.height() * r);
    // The region is cut to the reference drawing, so parts of it beyond the control are ignored.
    // Its rectangles do not overlap, so a page pixel is compared once.
    for (const QRect& rect : area.intersected(single.rect())) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb want = single.pixel(x, y) | 0xff000000u;
                // With r = 2, page pixel (3, 5) owns the screen pixels from (6, 10) to (7, 11),
                // and each of the four must have its colour. The message gives the page pixel and
                // the offset within the block.
                for (int dy = 0; dy < r; ++dy) {
                    for (int dx = 0; dx < r; ++dx) {
                        const QRgb got = scaled.pixel(x * r + dx, y * r + dy) | 0xff000000u;
                        if (got != want)
                            return QStringLiteral(
                                       "page pixel (%1, %2), screen pixel (+%3, +%4): #%5 instead of #%6")
                                .arg(x)
                                .arg(y)
                                .arg(dx)
                                .arg(dy)
                                .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                                .arg(want & 0xffffff, 6, 16, QLatin1Char('0'));
                    }
                }
            }
        }
    }
    return {};
}

// `widget` drawn one pixel for one, as an unscaled screen shows it.
QImage drawnAtOneToOne(QWidget* widget)
{
    // The widget paints itself anew into an image of ratio 1, so the result is a true 100 %
    // drawing and not the screen's picture shrunk. It shows the widget's state at the time of the
    // call, so focus and values must be set before it.
    QImage single(widget->size(), QImage::Format_RGB32);
    single.setDevicePixelRatio(1);
    widget->render(&single);
    return single.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// QVariant carries the values of a test table, so Part has to be known to the meta-type system
// before addColumn and QFETCH use it. The macro specialises a Qt template and therefore stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Part)

class TestHighDpi final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each row of a test's table, not just once for a
    // test function.
    void init();
    void cleanup();

    void screenRatioIsWhole();
    // Qt Test pairs a table with its test by name: the slot ending in _data fills the rows and the
    // slot without the suffix runs once for each. Renaming one of them means renaming the other.
    void pageScalesAsAWhole_data();
    void pageScalesAsAWhole();
    void picturePixelsBecomeBlocks_data();
    void picturePixelsBecomeBlocks();
    void treeImagesBecomeBlocks();
    void menuIconsBecomeBlocks();
    void liveControlsDrawnSharp_data();
    void liveControlsDrawnSharp();
    void textScalesWithTheScreen_data();
    void textScalesWithTheScreen();
    void disabledCaptionsEtched_data();
    void disabledCaptionsEtched();
    void frameScalesAsAWhole_data();
    void frameScalesAsAWhole();
    void controlsScaleAsAWhole_data();
    void controlsScaleAsAWhole();
    void lineWidths_data();
    void lineWidths();
    void menusScaleAsAWhole();

private:
    // The client area of a page shown with showPage, at the screen's resolution.
    static QImage clientShot(Page* page);

    // Set by init and dropped by cleanup, so an expanded tree, a moved focus or a changed progress
    // value does not reach the next row. Pointers to pages and controls are good only within one
    // run of a test.
    std::unique_ptr<PageRegistry> registry;
};

void TestHighDpi::init()
{
    registry = std::make_unique<PageRegistry>();
    stopTimers(*registry);
}

void TestHighDpi::cleanup()
{
    // The pages go first; a top-level widget still there afterwards is one that the registry did
    // not take with it. The check would fail on the registry's own windows if the order were
    // turned round.
    registry.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a page set left a window behind");
}

QImage TestHighDpi::clientShot(Page* page)
{
    // grab() yields r screen pixels for a page pixel, and pixel() on the resulting image counts
    // screen pixels. That is why callers multiply page coordinates by r before reading from it.
    // The conversion to RGB32 gives the shots one common format.
    return page->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestHighDpi::screenRatioIsWhole()
{
    const int r = expectedRatio();
    // A factor of 1 is refused along with a missing value, because enlarging by 1 would let an
    // unscaled drawing pass.
    QVERIFY2(r >= 2, "BREVIX_EXPECTED_RATIO is not set");
    // A fractional ratio fails here: 144 dots per inch are 1.5 times 96, and the screen must still
    // report 2.
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), qreal(r));
    // A widget reports the ratio of its own paint device, so it is checked beside the screen's.
    // The index needs a registry of at least four pages.
    QCOMPARE(registry->pages().at(3)->devicePixelRatio(), qreal(r));
}

void TestHighDpi::pageScalesAsAWhole_data()
{
    // Two other tests, picturePixelsBecomeBlocks and frameScalesAsAWhole, take their rows from
    // this table. A form added here joins them too and must then have at least one visible picture
    // with an uncovered part, or the picture test fails.
    QTest::addColumn<QString>("form");
    for (const char* form : {"fmPrepear1", "fmOnExit", "fmExit", "fmInstall1", "fmInstall2", "fmInstall3",
                             "fmInstall4", "fmInstall5", "fmInstall", "fmReboot", "fmEnd", "fmFreeSpace"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

void TestHighDpi::pageScalesAsAWhole()
{
    QFETCH(QString, form);
    const int r = expectedRatio();
    Page* page = registry->page(form);
    BREVIX_CHECKED(showPage(page));
    const QImage image = clientShot(page);

    // Sizes and places stay those of the form description; the screen shows
    // every one of them r times over.
    QCOMPARE(page->client()->size(), page->description().clientSize);
    // The client area is counted in page pixels and the shot in screen pixels: a client area of
    // 500 × 360 gives a shot of 1000 × 720 at r = 2.
    QCOMPARE(image.size(), page->description().clientSize * r);
    // The window handle exists only once the page has a native window, so this comes after
    // showPage.
    QCOMPARE(page->windowHandle()->devicePixelRatio(), qreal(r));
}

void TestHighDpi::picturePixelsBecomeBlocks_data()
{
    pageScalesAsAWhole_data();
}

void TestHighDpi::picturePixelsBecomeBlocks()
{
    QFETCH(QString, form);
    const int r = expectedRatio();
    Page* page = registry->page(form);
    BREVIX_CHECKED(showPage(page));
    const QImage image = clientShot(page);
    // The colour expected where a picture lets the page show through or where its control is
    // larger than its bitmap.
    const QRgb face = page->palette().color(QPalette::Window).rgb();

    int checked = 0;
    // Only direct children are taken, because their geometry is in the client area's coordinates,
    // the same ones the shot is read in.
    for (TImage* picture : page->client()->findChildren<TImage*>(Qt::FindDirectChildrenOnly)) {
        if (!picture->isVisible())
            continue;
        // What the live controls leave of the picture.
        QRegion shown = QRegion(picture->geometry()).intersected(page->client()->rect());
        // Visible controls hide what lies under them, so their rectangles are taken out. Pictures
        // are not taken out of one another: where two visible ones overlap, each is expected to
        // show its own pixels.
        for (QWidget* control : page->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control != picture && control->isVisible() && !qobject_cast<TImage*>(control))
                shown -= control->geometry();
        }
        const QImage bitmap = picture->picture();
        const QRgb transparent = picture->transparentColor().rgb();
        for (const QRect& rect : shown) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    // The bitmap is expected unstretched from the control's top-left corner. For a
                    // picture at (10, 20), page pixel (15, 22) is bitmap pixel (5, 2), and at r =
                    // 2 it must fill the screen pixels from (30, 44) to (31, 45).
                    const QPoint inBitmap = QPoint(x, y) - picture->pos();
                    QRgb want = face;
                    if (bitmap.rect().contains(inBitmap)) {
                        const QRgb pixel = bitmap.pixel(inBitmap) | 0xff000000u;
                        // The key colour counts as see-through only while the picture is set to be
                        // transparent; otherwise it is expected on the screen like other colours.
                        if (!picture->isTransparent() || pixel != (transparent | 0xff000000u))
                            want = pixel;
                    }
                    for (int dy = 0; dy < r; ++dy) {
                        for (int dx = 0; dx < r; ++dx) {
                            const QRgb got = image.pixel(x * r + dx, y * r + dy) | 0xff000000u;
                            if (got != want) {
                                QFAIL(qPrintable(QStringLiteral("%1 at (%2, %3), device pixel (+%4, +%5): "
                                                                "#%6 instead of #%7")
                                                     .arg(picture->objectName())
                                                     .arg(x)
                                                     .arg(y)
                                                     .arg(dx)
                                                     .arg(dy)
                                                     .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                                                     .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))));
                            }
                        }
                    }
                    ++checked;
                }
            }
        }
    }
    // Guards against an empty pass: with no picture visible, or with the pictures wholly covered,
    // the loops compare nothing and would report no fault.
    QVERIFY(checked > 0);
}

void TestHighDpi::treeImagesBecomeBlocks()
{
    const int r = expectedRatio();
    TfmInstall5* page = registry->fmInstall5();
    TTreeView* tree = page->TreeView1;
    // Opened before the shot, so that the rows below the first node are there to be walked and
    // drawn.
    page->treeNode(0)->setExpanded(true);
    BREVIX_CHECKED(showPage(page));
    const QImage image = clientShot(page);

    int rows = 0;
    // itemBelow follows the rows as the tree displays them, stepping into opened nodes, and
    // returns null after the last one, which ends the loop.
    for (QTreeWidgetItem* node = page->treeNode(0); node; node = tree->itemBelow(node)) {
        const QRect row = tree->visualItemRect(node);
        if (row.isEmpty())
            break;
        // visualItemRect answers in the viewport's coordinates, while the shot covers the whole
        // client area, so the corner is carried over before it is multiplied by r.
        const QPoint topLeft = tree->viewport()->mapTo(page->client(), row.topLeft());
        // The size of this pixmap sets how far down the search may start. A 16-pixel image in an
        // 18-pixel row leaves (18 - 16) * 2 + 1 = 5 starting rows at r = 2; where the image is as
        // tall as the row there is just one, and qMax keeps one if it is taller.
        const QImage picture = tree->images()->pixmap(tree->imageIndex(node)).toImage();
        // The image starts somewhere in the row; it fills the row's height.
        const QRect search(topLeft.x() * r, topLeft.y() * r, row.width() * r,
                           qMax(1, (row.height() - picture.height()) * r + 1));
        QVERIFY2(containsEnlarged(image, picture, r, search),
                 qPrintable(QStringLiteral("the image of \"%1\" is not drawn in sharp %2 × %2 blocks")
                                .arg(node->text(0))
                                .arg(r)));
        ++rows;
    }
    // The exact count catches a walk that ended early, at an empty row or a missing node, which
    // would otherwise pass with fewer images compared.
    QCOMPARE(rows, 8);
}

void TestHighDpi::menuIconsBecomeBlocks()
{
    const int r = expectedRatio();
    TfmInstall5* page = registry->fmInstall5();
    BREVIX_CHECKED(showPage(page));
    TRxPopupMenu* menu = page->RxPopupMenu1;
    menu->popup(page->x() + 200, page->y() + 100);
    // The menu must be on the screen before the key is sent, since the key press is what moves the
    // highlight to the first item.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The first item highlighted, the others plain.
    QTest::keyClick(menu, Qt::Key_Down);
    const QImage image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Positions in the menu of the six items whose icons are compared; positions 2, 5 and 7 are
    // passed over. The array's order must match that of the icon arrays.
    const int items[] = {0, 1, 3, 4, 6, 8};
    for (int icon = 0; icon < 6; ++icon) {
        // Only the first item is highlighted by the key press, so only icon 0 is compared with its
        // highlighted picture.
        const TImage* picture = icon == 0 ? page->HighlightedMenuIcons[icon] : page->MenuIcons[icon];
        const QRect item =
            menu->itemRect(items[icon]).translated(TRxPopupMenu::FrameWidth, TRxPopupMenu::FrameWidth);
        // The icon may start up to one page pixel to the right of the item's corner, at any screen
        // pixel of those two blocks. At r = 2 this makes 4 × 2 = 8 places to try.
        const QRect search(item.topLeft() * r, QSize(2 * r, r));
        QVERIFY2(
            containsEnlarged(image, picture->renderedPicture().toImage(), r, search),
            qPrintable(
                QStringLiteral("%1 is not drawn in sharp %2 × %2 blocks").arg(picture->objectName()).arg(r)));
    }
    menu->close();
}

void TestHighDpi::liveControlsDrawnSharp_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    // The control's object name, by which the test finds it on the page.
    QTest::addColumn<QString>("control");

    QTest::newRow("cancel button") << "fmInstall1" << "btnCancel";
    QTest::newRow("disabled next button") << "fmInstall1" << "btnNext";
    QTest::newRow("accept choice") << "fmInstall3" << "RadioButton1";
    QTest::newRow("folder field") << "fmInstall4" << "edPath";
    QTest::newRow("licence text") << "fmInstall3" << "Memo1";
    QTest::newRow("volume table") << "fmInstall4" << "ListView1";
    QTest::newRow("component tree") << "fmInstall5" << "TreeView1";
    QTest::newRow("preparation label") << "fmPrepear1" << "Label1";
    QTest::newRow("question yes") << "fmOnExit" << "Button2";
    // clang-format on
}

void TestHighDpi::liveControlsDrawnSharp()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    const int r = expectedRatio();
    Page* page = registry->page(form);
    QVERIFY2(page, qPrintable(form));
    auto* widget = page->findChild<QWidget*>(control);
    QVERIFY(widget);
    BREVIX_CHECKED(showPage(page));
    const QImage image = clientShot(page);
    const QRect part = captionPart(widget);
    // pos() is relative to the control's parent, so the sum is a place in the shot only for
    // controls that stand directly in the client area. For a control at (10, 20) whose caption
    // part starts at (16, 0), the area starts at (52, 40) at r = 2.
    const QRect area((widget->pos() + part.topLeft()) * r, part.size() * r);

    // Drawn without blending: every colour is one the control paints with.
    QSet<QRgb> allowed = paletteColours(widget->palette());
    // Tree images bring colours that no palette holds. Without them here the images themselves
    // would be reported as blending.
    if (auto* tree = qobject_cast<TTreeView*>(widget)) {
        for (int i = 0; i < tree->images()->count(); ++i)
            allowed += coloursIn(tree->images()->pixmap(i).toImage().convertToFormat(QImage::Format_RGB32),
                                 QRect(QPoint(), tree->images()->imageSize()));
    }
    // The icons in the first column are allowed in the same way. The iterator also visits items
    // inside closed nodes, which only widens the set of allowed colours.
    if (auto* view = qobject_cast<QTreeWidget*>(widget)) {
        for (QTreeWidgetItemIterator it(view); *it; ++it) {
            const QImage icon = (*it)->icon(0).pixmap(view->iconSize()).toImage();
            allowed += coloursIn(icon.convertToFormat(QImage::Format_RGB32), icon.rect());
        }
    }
    // Smoothed letters or a picture scaled with averaging leave in-between shades, and those are
    // what remains after the subtraction. One such pixel is enough to fail, and the message lists
    // the colours found, in no fixed order.
    const QSet<QRgb> blended = coloursIn(image, area) - allowed;
    QStringList names;
    for (QRgb colour : blended)
        names.append(QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0')));
    QVERIFY2(blended.isEmpty(), qPrintable(names.join(QLatin1Char(' '))));
}

void TestHighDpi::textScalesWithTheScreen_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    // True for a control whose whole picture must be the exact enlargement; false where only the
    // bounding box of the letters is compared, with some room for rounding.
    QTest::addColumn<bool>("wholly");

    QTest::newRow("preparation label") << "fmPrepear1" << "Label1" << true;
    QTest::newRow("progress label") << "fmInstall" << "Label1" << true;
    QTest::newRow("cancel button") << "fmInstall1" << "btnCancel" << false;
    QTest::newRow("yes button with accelerator") << "fmOnExit" << "Button2" << false;
    QTest::newRow("accept choice") << "fmInstall3" << "RadioButton1" << false;
    QTest::newRow("folder field") << "fmInstall4" << "edPath" << false;
    // clang-format on
}

void TestHighDpi::textScalesWithTheScreen()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(bool, wholly);
    const int r = expectedRatio();
    Page* page = registry->page(form);
    QVERIFY2(page, qPrintable(form));
    auto* widget = page->findChild<QWidget*>(control);
    QVERIFY(widget);
    // A control that starts hidden would be missing from the page's shot, so it is shown before
    // the page is.
    widget->show();
    BREVIX_CHECKED(showPage(page));
    QImage scaled = clientShot(page).copy(QRect(widget->pos() * r, widget->size() * r));
    // The cut-out keeps the ratio of the shot. Set to 1, it counts plain pixels like the enlarged
    // reference it is compared with.
    scaled.setDevicePixelRatio(1);

    // The same control drawn one pixel for one.
    const QImage single = drawnAtOneToOne(widget);

    if (wholly) {
        // A label is its text on the face: the enlargement of its 1:1 picture.
        QCOMPARE(scaled, single.scaled(single.size() * r, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return;
    }
    // The caption's letters, inside the control's bevel, are r times as large
    // and stand r times as far from the control's corner; where the toolkit
    // places a line of text or an underline, it may round to a neighbouring
    // screen pixel.
    const QColor text = widget->palette().color(widget->foregroundRole());
    // Three page pixels go from each side, so that bevel lines in the text's colour do not stretch
    // the ink box. A part of 82 × 25 leaves 76 × 19 starting at (3, 3).
    const QRect inner = captionPart(widget).adjusted(3, 3, -3, -3);
    const QRect ink = inkBox(single, text, inner);
    // Without ink at 100 % there is nothing to measure, and two empty boxes would agree.
    QVERIFY(!ink.isEmpty());
    const QRect got = inkBox(scaled, text, QRect(inner.topLeft() * r, inner.size() * r));
    // Letters in a box at (10, 5) of 30 × 9 are wanted at (20, 10) and 60 × 18 for r = 2, so with
    // right edge 79 and bottom edge 27.
    const QRect want(ink.topLeft() * r, ink.size() * r);
    const QString message = QStringLiteral("letters at %1, %2 size %3 × %4 instead of %5, %6 size %7 × %8")
                                .arg(got.x())
                                .arg(got.y())
                                .arg(got.width())
                                .arg(got.height())
                                .arg(want.x())
                                .arg(want.y())
                                .arg(want.width())
                                .arg(want.height());
    // The four edges are compared separately, so a box of the right size in the wrong place fails
    // as well as one of the wrong size. Being less than r off allows one screen pixel at r = 2,
    // never a whole page pixel.
    for (const auto& [have, should] :
         {std::pair(got.left(), want.left()), std::pair(got.top(), want.top()),
          std::pair(got.right(), want.right()), std::pair(got.bottom(), want.bottom())})
        QVERIFY2(qAbs(have - should) < r, qPrintable(message));
}

void TestHighDpi::disabledCaptionsEtched_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::newRow("start page: help") << "fmInstall1" << "btnHelp";
    QTest::newRow("start page: next, the default button") << "fmInstall1" << "btnNext";
    // clang-format on
}

// The white copy lies one page pixel, r screen pixels, right of and below the
// grey caption.
void TestHighDpi::disabledCaptionsEtched()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    Page* page = registry->page(form);
    BREVIX_CHECKED(showPage(page));
    auto* widget = page->findChild<QWidget*>(control);
    QVERIFY(widget);
    // The ratio is confirmed first, so that the offset of the white copy is judged at the factor
    // this run is meant to test.
    QCOMPARE(widget->devicePixelRatio(), qreal(expectedRatio()));
    const QString fault = etchedCaptionFault(widget);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestHighDpi::frameScalesAsAWhole_data()
{
    pageScalesAsAWhole_data();
}

void TestHighDpi::frameScalesAsAWhole()
{
    QFETCH(QString, form);
    const int r = expectedRatio();
    Page* page = registry->page(form);
    BREVIX_CHECKED(showPage(page));
    // The page itself is grabbed here, not its client area, so the coordinates below start at the
    // window's outer corner.
    const QImage scaled = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(scaled.size(), page->size() * r);
    // Edge, caption bar, caption, icon and boxes: each pixel of the frame is
    // an r × r block of one colour.
    const QRect client = page->client()->geometry();
    for (int y = 0; y < page->height(); ++y) {
        for (int x = 0; x < page->width(); ++x) {
            if (client.contains(x, y))
                continue;
            // The block's first pixel is the measure for the rest of it. There is no 100 % drawing
            // to compare with in this test, so the loop proves that blocks are uniform but says
            // nothing about which colour they have.
            const QRgb want = scaled.pixel(x * r, y * r);
            for (int dy = 0; dy < r; ++dy) {
                for (int dx = 0; dx < r; ++dx) {
                    const QRgb got = scaled.pixel(x * r + dx, y * r + dy);
                    if (got != want)
                        QFAIL(
                            qPrintable(QStringLiteral("frame pixel (%1, %2), device (+%3, +%4): #%5, not #%6")
                                           .arg(x)
                                           .arg(y)
                                           .arg(dx)
                                           .arg(dy)
                                           .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                                           .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))));
                }
            }
        }
    }
    // The caption bar's ends keep their colours.
    const QRect bar = page->frame()->captionRect();
    QCOMPARE(QColor(scaled.pixel(bar.left() * r, bar.top() * r)), ActiveCaptionLeft);
    // right() and bottom() name the last page pixel inside the bar, and adding r - 1 reaches the
    // last screen pixel of its block: page pixel 399 ends at 799 for r = 2.
    QCOMPARE(QColor(scaled.pixel(bar.right() * r + r - 1, bar.bottom() * r + r - 1)), ActiveCaptionRight);
}

void TestHighDpi::controlsScaleAsAWhole_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("focused");
    // Part::Edges has an effect only on controls with a viewport; for others the test compares the
    // whole drawing either way.
    QTest::addColumn<Part>("part");

    QTest::newRow("start page: cancel button") << "fmInstall1" << "btnCancel" << false << Part::Whole;
    QTest::newRow("start page: cancel button, focused") << "fmInstall1" << "btnCancel" << true << Part::Whole;
    QTest::newRow("start page: disabled default next") << "fmInstall1" << "btnNext" << false << Part::Whole;
    QTest::newRow("start page: disabled help") << "fmInstall1" << "btnHelp" << false << Part::Whole;
    QTest::newRow("customer page: initials field") << "fmInstall2" << "edIO" << false << Part::Whole;
    QTest::newRow("licence page: accept choice") << "fmInstall3" << "RadioButton1" << false << Part::Whole;
    QTest::newRow("licence page: accept choice, focused") << "fmInstall3" << "RadioButton1" << true << Part::Whole;
    QTest::newRow("licence page: licence text") << "fmInstall3" << "Memo1" << false << Part::Edges;
    QTest::newRow("destination page: folder field") << "fmInstall4" << "edPath" << false << Part::Whole;
    QTest::newRow("destination page: browse button") << "fmInstall4" << "Button1" << false << Part::Whole;
    QTest::newRow("destination page: volume table, focused") << "fmInstall4" << "ListView1" << true << Part::Whole;
    QTest::newRow("component page: tree") << "fmInstall5" << "TreeView1" << false << Part::Edges;
    QTest::newRow("progress window: bar") << "fmInstall" << "ProgressBar1" << false << Part::Whole;
    QTest::newRow("abort question: default no, focused") << "fmOnExit" << "Button1" << true << Part::Whole;
    QTest::newRow("disk-space dialog: volume table") << "fmFreeSpace" << "ListView1" << false << Part::Whole;
    // clang-format on
}

// The frame and the controls are one enlargement of the 100 % window: every
// bevel, border, focus rectangle and caption of a live control is its
// 100 % drawing with each pixel a block of r × r.
void TestHighDpi::controlsScaleAsAWhole()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(bool, focused);
    QFETCH(Part, part);
    const int r = expectedRatio();
    Page* page = registry->page(form);
    QVERIFY2(page, qPrintable(form));
    auto* widget = page->findChild<QWidget*>(control);
    QVERIFY(widget);
    // A bar shows some progress, so that its chunks are drawn too.
    if (auto* bar = qobject_cast<QProgressBar*>(widget))
        bar->setValue(40);
    BREVIX_CHECKED(showPage(page));
    // Showing a page may already have put the focus on this control, so a row without focus has to
    // take it away. The focus is given as the Tab key would give it, because a style may draw the
    // focus rectangle for keyboard use only.
    if (focused)
        widget->setFocus(Qt::TabFocusReason);
    else if (widget->hasFocus())
        widget->clearFocus();
    // Confirmed before either drawing is made, or a row named as focused could compare two
    // drawings without a focus rectangle and pass.
    QCOMPARE(widget->hasFocus(), focused);
    const QImage single = drawnAtOneToOne(widget);
    // Taken from the same widget in the same state as `single`, so the factor is the only thing
    // that should differ between the two.
    const QImage scaled = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRegion area(widget->rect());
    // The viewport's geometry is in the control's coordinates, as the region is, so the
    // subtraction leaves the border and the scroll bars. A table marked Part::Whole keeps its
    // viewport and has its contents compared too.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(widget); view && part == Part::Edges)
        area -= view->viewport()->geometry();
    area -= acceleratorRows(widget);
    const QString fault = enlargementFault(scaled, single, r, area);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestHighDpi::lineWidths_data()
{
    // clang-format off
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    // These places depend on the size and style of the control. If either changes they must be
    // moved along; a point no longer on a one-pixel line is reported by the test's check of its
    // neighbours.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::Orientation>("line");

    // A page pixel on the line, in the control's own page pixels.
    QTest::newRow("button: white top edge") << "fmInstall1" << "btnCancel" << QPoint(40, 0) << Qt::Horizontal;
    QTest::newRow("button: white left edge") << "fmInstall1" << "btnCancel" << QPoint(0, 12) << Qt::Vertical;
    QTest::newRow("button: dark bottom edge") << "fmInstall1" << "btnCancel" << QPoint(40, 24) << Qt::Horizontal;
    QTest::newRow("button: grey inner bottom edge") << "fmInstall1" << "btnCancel" << QPoint(40, 23) << Qt::Horizontal;
    QTest::newRow("button: dark right edge") << "fmInstall1" << "btnCancel" << QPoint(81, 12) << Qt::Vertical;
    QTest::newRow("button: grey inner right edge") << "fmInstall1" << "btnCancel" << QPoint(80, 12) << Qt::Vertical;
    // The test gives the controls of fmOnExit the focus, which the two focus rectangle rows below
    // depend on.
    QTest::newRow("default button: black frame, top") << "fmOnExit" << "Button1" << QPoint(40, 0) << Qt::Horizontal;
    QTest::newRow("default button: white inner top edge") << "fmOnExit" << "Button1" << QPoint(40, 1) << Qt::Horizontal;
    QTest::newRow("default button: black frame, left") << "fmOnExit" << "Button1" << QPoint(0, 12) << Qt::Vertical;
    QTest::newRow("default button: focus rectangle, top") << "fmOnExit" << "Button1" << QPoint(40, 3) << Qt::Horizontal;
    QTest::newRow("default button: focus rectangle, left") << "fmOnExit" << "Button1" << QPoint(3, 12) << Qt::Vertical;
    QTest::newRow("field: grey outer top edge") << "fmInstall4" << "edPath" << QPoint(100, 0) << Qt::Horizontal;
    QTest::newRow("field: dark inner top edge") << "fmInstall4" << "edPath" << QPoint(100, 1) << Qt::Horizontal;
    QTest::newRow("field: white outer bottom edge") << "fmInstall4" << "edPath" << QPoint(100, 20) << Qt::Horizontal;
    QTest::newRow("field: grey outer left edge") << "fmInstall4" << "edPath" << QPoint(0, 10) << Qt::Vertical;
    QTest::newRow("field: dark inner left edge") << "fmInstall4" << "edPath" << QPoint(1, 10) << Qt::Vertical;
    QTest::newRow("table: grey outer top edge") << "fmInstall4" << "ListView1" << QPoint(200, 0) << Qt::Horizontal;
    QTest::newRow("table: white outer right edge") << "fmInstall4" << "ListView1" << QPoint(399, 70) << Qt::Vertical;
    // The scroll bar's lines are given in the coordinates of Memo1, the control that is drawn, and
    // not in those of the bar.
    QTest::newRow("licence: scroll bar arrow, white edge") << "fmInstall3" << "Memo1" << QPoint(392, 3) << Qt::Horizontal;
    QTest::newRow("licence: scroll bar, dark edge") << "fmInstall3" << "Memo1" << QPoint(392, 17) << Qt::Horizontal;
    QTest::newRow("progress bar: grey top edge") << "fmInstall" << "ProgressBar1" << QPoint(100, 0) << Qt::Horizontal;
    QTest::newRow("progress bar: white bottom edge") << "fmInstall" << "ProgressBar1" << QPoint(100, 17) << Qt::Horizontal;
    // clang-format on
}

// Pixel table: each line of a live control is exactly r screen pixels wide
// on the page's grid, as the frame's, where the page pixels beside it differ.
void TestHighDpi::lineWidths()
{
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(Qt::Orientation, line);
    const int r = expectedRatio();
    Page* page = registry->page(form);
    QVERIFY2(page, qPrintable(form));
    auto* widget = page->findChild<QWidget*>(control);
    QVERIFY(widget);
    BREVIX_CHECKED(showPage(page));
    if (form == QLatin1String("fmOnExit"))
        widget->setFocus(Qt::TabFocusReason);
    const QImage single = drawnAtOneToOne(widget);
    const QImage scaled = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // One step at right angles to the line: down for a horizontal line, to the right for a
    // vertical one.
    const QPoint across = line == Qt::Horizontal ? QPoint(0, 1) : QPoint(1, 0);
    const QRgb colour = single.pixel(at) | 0xff000000u;
    // The table names lines: the page pixels on either side are of another colour.
    for (const QPoint beside : {at - across, at + across}) {
        // A line on the control's outer edge has a neighbour on one side only; at y = 0 the place
        // above is outside the drawing and is passed over.
        if (single.rect().contains(beside))
            QVERIFY2((single.pixel(beside) | 0xff000000u) != colour, "not a line of one pixel at 100 %");
    }
    // Across the line, on the screen: r pixels of its colour, from r times its place.
    int first = -1;
    int count = 0;
    const int length = line == Qt::Horizontal ? scaled.height() : scaled.width();
    // Walks the whole height or width of the scaled drawing through the line. For the point (40,
    // 24) at r = 2 it goes down column 80, looking for two pixels of the line's colour that begin
    // at 48.
    for (int i = 0; i < length; ++i) {
        const QPoint p = line == Qt::Horizontal ? QPoint(at.x() * r, i) : QPoint(i, at.y() * r);
        const bool on = (scaled.pixel(p) | 0xff000000u) == colour;
        const int page = i / r;
        // Only pixels within one page pixel of the line are counted, since the same colour may
        // return elsewhere, as on the opposite edge. For a line at 24 and r = 2 that means screen
        // pixels from 46 on, so a line too thick or one step off is still noticed. `page` is a
        // page pixel's index here, not the widget.
        if (on && qAbs(page - (line == Qt::Horizontal ? at.y() : at.x())) <= 1) {
            if (first < 0)
                first = i;
            ++count;
        }
    }
    const int want = (line == Qt::Horizontal ? at.y() : at.x()) * r;
    // Both conditions are needed: the count alone would accept a line shifted by a screen pixel,
    // and the start alone one of the wrong thickness.
    QVERIFY2(first == want && count == r,
             qPrintable(QStringLiteral("%1 screen pixels wide from %2, not %3 from %4")
                            .arg(count)
                            .arg(first)
                            .arg(r)
                            .arg(want)));
}

// The system menu's edge and separator, and the install-state menu as a
// whole, its owner-drawn separators too, are enlargements of their 100 %
// drawings.
void TestHighDpi::menusScaleAsAWhole()
{
    const int r = expectedRatio();
    Page* page = registry->page(QStringLiteral("fmInstall3"));
    BREVIX_CHECKED(showPage(page));
    QMenu* system = page->frame()->systemMenu();
    system->popup(page->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(system));
    // Begins with the whole menu and loses the rectangle of each item that is not a separator, so
    // the items' captions are not compared.
    QRegion lines(system->rect());
    for (QAction* item : system->actions()) {
        if (!item->isSeparator())
            lines -= system->actionGeometry(item);
    }
    QString fault = enlargementFault(system->grab().toImage().convertToFormat(QImage::Format_RGB32),
                                     drawnAtOneToOne(system), r, lines);
    // Closed before the result is checked, because a failing QVERIFY2 returns at once and would
    // leave the popup open. The fault is kept in a string for that reason.
    system->close();
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("system menu: ") + fault));

    TfmInstall5* components = registry->fmInstall5();
    BREVIX_CHECKED(showPage(components));
    TRxPopupMenu* menu = components->RxPopupMenu1;
    menu->popup(components->x() + 200, components->y() + 100);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Highlights an item, so the comparison of the whole menu covers a selected row along with the
    // plain ones.
    QTest::keyClick(menu, Qt::Key_Down);
    fault = enlargementFault(menu->grab().toImage().convertToFormat(QImage::Format_RGB32),
                             drawnAtOneToOne(menu), r, menu->rect());
    menu->close();
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("install-state menu: ") + fault));
}

int main(int argc, char** argv)
{
    // The application object must exist before any widget does. The test object itself creates
    // none; its pages come with init, once qExec is running.
    SetupApplication app(argc, argv);
    TestHighDpi tc;
    // Tells Qt Test where this source file lies, which it uses when looking for test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_hidpi.moc"
