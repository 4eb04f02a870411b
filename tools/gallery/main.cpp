// Writes a PNG of every setup window, live controls included, as a user sees
// it at a typical moment of a run: gallery <folder>.
#include "app/Application.h"
#include "app/PageRegistry.h"
#include "pages/UInstall2.h"
#include "pages/UInstall4.h"
#include "pages/UInstall5.h"
#include "pages/UInstallation.h"
#include "pages/Uinstall3.h"
#include "pages/Uprepear1.h"
#include "widgets/TEdit.h"
#include "widgets/TPage.h"
#include "widgets/TRxPopupMenu.h"
#include "widgets/TTreeView.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <cstdio>

namespace {

// The page inside a classic window frame with its caption, so that the
// pictures read as windows on their own.
QImage framed(TPage* page)
{
    const QImage client = page->grab().toImage();
    const int border = 4;
    const int title = 18;
    QImage image(client.width() + 2 * border, client.height() + 2 * border + title, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPalette palette = page->palette();
    const QRect outer = image.rect();
    painter.fillRect(outer, palette.color(QPalette::Button));
    auto line = [&](int x1, int y1, int x2, int y2, QColor colour) {
        painter.setPen(colour);
        painter.drawLine(x1, y1, x2, y2);
    };
    const int r = outer.right();
    const int b = outer.bottom();
    line(0, 0, r - 1, 0, palette.color(QPalette::Button));
    line(0, 0, 0, b - 1, palette.color(QPalette::Button));
    line(1, 1, r - 2, 1, Qt::white);
    line(1, 1, 1, b - 2, Qt::white);
    line(r, 0, r, b, palette.color(QPalette::Shadow));
    line(0, b, r, b, palette.color(QPalette::Shadow));
    line(r - 1, 1, r - 1, b - 1, palette.color(QPalette::Dark));
    line(1, b - 1, r - 1, b - 1, palette.color(QPalette::Dark));

    const QRect bar(border, border - 1, outer.width() - 2 * border, title);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, QColor(10, 36, 106));
    gradient.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(bar, gradient);
    QFont font = page->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    int textLeft = bar.left() + 3;
    if (page->description().hasIcon) {
        painter.drawPixmap(bar.left() + 2, bar.top() + 1, page->windowIcon().pixmap(16, 16));
        textLeft += 18;
    }
    painter.drawText(QRect(textLeft, bar.top(), bar.width() - 60, bar.height()), Qt::AlignVCenter,
                     page->windowTitle());

    // Title-bar boxes, right to left: close, then minimize where it has one.
    const Qt::WindowFlags flags = page->windowFlags();
    int boxRight = bar.right() - 2;
    auto box = [&](const QString& glyph) {
        const QRect rect(boxRight - 15, bar.top() + 2, 16, 14);
        painter.fillRect(rect, palette.color(QPalette::Button));
        line(rect.left(), rect.top(), rect.right() - 1, rect.top(), Qt::white);
        line(rect.left(), rect.top(), rect.left(), rect.bottom() - 1, Qt::white);
        line(rect.right(), rect.top(), rect.right(), rect.bottom(), palette.color(QPalette::Shadow));
        line(rect.left(), rect.bottom(), rect.right(), rect.bottom(), palette.color(QPalette::Shadow));
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, glyph);
        boxRight -= 18;
    };
    if (flags.testFlag(Qt::WindowCloseButtonHint))
        box(QStringLiteral("×"));
    if (flags.testFlag(Qt::WindowMinimizeButtonHint))
        box(QStringLiteral("_"));
    painter.drawImage(border, border + title, client);
    return image;
}

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    SetupApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery <folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "gallery: cannot create %s\n", argv[1]);
        return 1;
    }

    PageRegistry pages;
    pages.fmPrepear1()->Timer1->stop();

    pages.fmInstall2()->edName->setText(QStringLiteral("Андрей Соколов"));
    pages.fmInstall2()->edIO->setText(QStringLiteral("А.С."));
    pages.fmInstall2()->edOrg->setText(QStringLiteral("ООО «Северный ветер»"));
    pages.fmInstall2()->btnNextClick();
    pages.fmInstall3()->Hide();
    pages.fmInstall3()->RadioButton1->setChecked(true);
    pages.fmInstall3()->RadioButton1Click();

    TfmInstall5* components = pages.fmInstall5();
    for (int index : {0, 1, 77, 78})
        components->Node(index)->setExpanded(true);
    components->TreeView1->setCurrentItem(components->Node(79));

    TfmInstall* progress = pages.fmInstall();
    progress->Timer1->stop();

    bool ok = true;
    for (TPage* page : pages.pages()) {
        page->show();
        if (page == progress) {
            progress->Timer1->stop();
            for (int tick = 0; tick < 137; ++tick)
                progress->Timer1Timer();
        }
        QTest::qWait(20);
        ok = save(framed(page), folder, page->formName()) && ok;
        page->hide();
    }

    // The install-state menu, opened on a node's icon, with one item highlighted.
    components->show();
    components->RxPopupMenu1->Popup(0, 0);
    components->RxPopupMenu1->setHighlighted(3);
    QTest::qWait(20);
    ok = save(components->RxPopupMenu1->grab().toImage(), folder, QStringLiteral("menu")) && ok;
    components->RxPopupMenu1->hide();
    components->hide();
    return ok ? 0 : 1;
}
