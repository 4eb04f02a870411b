// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pages.h"

#include "Glyphs.h"
#include "ImageLists.h"
#include "Palette.h"

namespace Pages {

namespace {

// Paints the pictures of the installer's pages, one function per page, and gathers them with their
// form names. Each function makes a canvas with a size and a place, then draws in page
// coordinates, so the same numbers hold whichever corner of the page the picture starts at. The
// wizard pages first go through wizardPage, which lays down the strip, steps column and etched
// line, and then add their own contents on top. Later drawing covers earlier drawing, so the order
// of calls matters. Captions are UTF-8 literals, converted by this helper.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Frame of the five large wizard pages, in page coordinates.
constexpr int StripBottom = 4;   // black strip along the top edge
constexpr int BannerBottom = 67; // puzzle banner at the top of the steps column
constexpr int ColumnRight = 169; // right edge of the white steps column
constexpr int BodyLeft = ColumnRight + 1;
// The steps column is filled down to row 370, just above this line.
constexpr int EtchedY = 371; // the line above the button row

// The bottom buttons of the large pages.
const QRect HelpButton(182, 379, 82, 25);
const QRect CancelButton(270, 379, 82, 25);
const QRect BackButton(420, 379, 82, 25);
// The buttons cover rows 379 to 403. The pictures of the first four wizard pages end at row 375 or
// above, so these rectangles are used by fmInstall5 alone, whose picture reaches row 408.
const QRect NextButton(508, 379, 82, 25);

// None has two uses: as the current step it means that nothing is highlighted, and on an entry it
// marks a step that no page here highlights.
enum class Step { None, Customer, Licence, Destination, Components };

// Draws the banner, then the list of steps from top to bottom with a running y. The detail steps
// go between the main steps and the closing entry, so switching them on pushes that entry down.
void stepsColumn(Canvas& c, const Fonts& f, Step current, bool subSteps)
{
    const QRect area = c.area();
    // Both corners are inclusive. The fill also covers row 68, so the black line there has to be
    // drawn after it.
    c.fill(QRect(QPoint(area.left(), BannerBottom + 1), QPoint(ColumnRight, EtchedY - 1)), Pal::White);
    // The banner is laid out from a fixed page position so that it looks the
    // same on every page, whatever the picture's place.
    const QImage banner = Glyphs::puzzleBanner(ColumnRight + 3, BannerBottom - StripBottom);
    // The banner is 172 x 63 and covers columns -2 to 169 and rows 5 to 67. Starting at -2 suits
    // the leftmost picture, that of fmInstall5; pictures that start further right show the same
    // pieces in the same page position.
    c.draw(-2, StripBottom + 1, banner);
    c.hline(area.left(), ColumnRight, BannerBottom + 1, Pal::Black);

    struct Entry {
        const char* text;
        int indent;
        Step step;
    };
    static const Entry mainSteps[] = {
        {"Сведения о покупателе", 0, Step::Customer},
        {"Лицензия и поддержка", 0, Step::Licence},
        {"Все готово к установке", 0, Step::None},
    };
    static const Entry details[] = {
        {"Размещение", 1, Step::Destination},
        {"Удаление предыдущих версий", 1, Step::None},
        {"Обновление Windows", 1, Step::None},
        {"Выбор компонентов", 1, Step::Components},
    };
    constexpr int Left = 12;
    constexpr int Indent = 12;
    constexpr int Pitch = 22;
    int y = 86;
    c.text(Left, y, u("УСТАНОВКА"), Pal::Black, f.ui, true);
    // The first step therefore starts at 86 + 26 = 112.
    y += Pitch + 4;
    auto entry = [&](const Entry& e) {
        // Without the second test, a page with no current step would turn the None entries bold.
        const bool bold = e.step == current && current != Step::None;
        const int x = Left + 8 + e.indent * Indent;
        if (bold) {
            // A small pointer marks the step the user is on.
            for (int i = 0; i < 4; ++i)
                c.vline(x - 8 + i, y + 3 + i, y + 9 - i, Pal::Black);
        }
        // Long names wrap within the column.
        const QStringList lines = f.ui.wrap(u(e.text), ColumnRight - 4 - x, bold);
        for (const QString& line : lines) {
            c.text(x, y, line, Pal::Black, f.ui, bold);
            y += f.ui.height();
        }
        // The loop has already advanced by one text height per line, so a single line takes 22
        // pixels in total and each further line adds one text height.
        y += Pitch - f.ui.height();
    };
    for (const Entry& e : mainSteps)
        entry(e);
    if (subSteps) {
        for (const Entry& e : details)
            entry(e);
    }
    entry({"Установка Brevix", 0, Step::None});
}

// The frame follows the canvas area, so it reaches the picture's edges even when the place is
// negative. The canvas is returned unfinished for the page function to draw on.
Canvas wizardPage(QSize size, QPoint place, const Fonts& f, Step current, bool subSteps, bool headerBand)
{
    Canvas c(size, place);
    const QRect area = c.area();
    c.fill(QRect(QPoint(area.left(), area.top()), QPoint(area.right(), StripBottom)), Pal::Black);
    stepsColumn(c, f, current, subSteps);
    if (headerBand) {
        // Covers the area right of the steps column, from column 170 and over the same rows as the
        // banner, so the line below it continues the column's own line at row 68.
        c.fill(QRect(QPoint(BodyLeft, StripBottom + 1), QPoint(area.right(), BannerBottom)), Pal::Grey);
        c.hline(BodyLeft, area.right(), BannerBottom + 1, Pal::Black);
    }
    Controls::etchedLine(c, area.left(), area.right(), EtchedY);
    return c;
}

// The text is white and needs the grey header band behind it; both callers ask wizardPage for that
// band.
void welcomeHeader(Canvas& c, const Fonts& f)
{
    c.text(186, 16, u("Вас приветствует Telvaro Brevix 2000"), Pal::White, f.title);
    c.text(186, 44, u("Мастер поможет установить Профессиональный выпуск Telvaro Brevix 2000."), Pal::White,
           f.ui);
}

QImage fmInstall1(const Fonts& f)
{
    Canvas c = wizardPage(QSize(599, 376), QPoint(0, 0), f, Step::None, false, true);
    welcomeHeader(c, f);
    c.text(186, 96, u("Профессиональный выпуск Telvaro Brevix 2000:"), Pal::Black, f.ui, true);
    c.text(186, 109, u("подготовка к установке"), Pal::Black, f.ui, true);
    return c.image();
}

QImage fmInstall2(const Fonts& f)
{
    // The picture starts one column left of the page, so its pixel x is the page x plus 1. The
    // coordinates below remain page coordinates.
    Canvas c = wizardPage(QSize(601, 374), QPoint(-1, 0), f, Step::Customer, false, true);
    welcomeHeader(c, f);
    c.text(185, 92, u("Укажите сведения о себе:"), Pal::Black, f.ui, true);
    c.text(185, 121, u("Имя пользователя"), Pal::Black, f.ui);
    Controls::editBox(c, QRect(185, 137, 248, 21));
    c.text(185, 169, u("Инициалы"), Pal::Black, f.ui);
    Controls::editBox(c, QRect(185, 185, 95, 21));
    c.text(185, 218, u("Организация"), Pal::Black, f.ui);
    Controls::editBox(c, QRect(185, 234, 248, 21));
    return c.image();
}

QImage fmInstall3(const Fonts& f)
{
    // No header band here, so the title is drawn in black.
    Canvas c = wizardPage(QSize(599, 374), QPoint(0, 0), f, Step::Licence, false, false);
    c.text(183, 16, u("Telvaro Brevix 2000: лицензия и поддержка"), Pal::Black, f.title);
    Controls::etchedLine(c, 183, 588, 48);
    const struct {
        const char* label;
        const char* sample;
        int y;
    } rows[] = {
        {"Имя", "Андрей Соколов", 69},
        {"Инициалы", "А.С.", 85},
        {"Организация", "Северный филиал", 100},
    };
    for (const auto& row : rows) {
        c.text(196, row.y, u(row.label), Pal::Black, f.ui);
        c.text(322, row.y, u(row.sample), Pal::Black, f.ui);
    }
    c.text(183, 140, u("Лицензионное соглашение"), Pal::Black, f.ui);
    Controls::textBox(c, QRect(183, 157, 406, 160));
    // The & in a caption marks the accelerator letter and may stand in the middle of a word, as in
    // the second button.
    Controls::radioButton(c, QRect(184, 326, 273, 17), u("&Я принимаю условия лицензионного соглашения"),
                          f.ui);
    Controls::radioButton(c, QRect(184, 345, 337, 17),
                          u("Я не принима&ю условий лицензионного соглашения (выход)"), f.ui);
    return c.image();
}

QImage fmInstall4(const Fonts& f)
{
    Canvas c = wizardPage(QSize(600, 375), QPoint(0, 0), f, Step::Destination, true, false);
    c.text(186, 22, u("Установить Brevix 2000 в папку:"), Pal::Black, f.ui, true);
    Controls::editBox(c, QRect(186, 39, 306, 21));
    Controls::button(c, QRect(501, 38, 84, 24), u("О&бзор..."), f.ui);
    c.text(186, 74, u("Свободно на локальных жестких дисках:"), Pal::Black, f.ui);
    Controls::volumeList(c, QRect(186, 91, 400, 144), f.ui);
    return c.image();
}

QImage fmInstall5(const Fonts& f)
{
    // Image pixel (1, 1) is page point (-1, 0), which wizardPage paints black as part of the top
    // strip. The silver fill must therefore come after this call.
    Canvas c = wizardPage(QSize(602, 410), QPoint(-2, -1), f, Step::Components, true, false);
    // The two columns left of the page never show; the menu icons take their
    // transparent colour from pixel (1, 1), which must be the face.
    c.fill(QRect(-2, -1, 2, 410), Pal::Silver);
    Controls::componentTree(c, QRect(177, 13, 415, 260), u("Telvaro Brevix 2000"), f.ui);
    c.text(178, 285, u("Описание:"), Pal::Black, f.ui, true);
    c.text(178, 352, u("Размер:"), Pal::Black, f.ui, true);
    c.text(240, 352, u("Выбрано: 241 Мбайт"), Pal::Black, f.ui);
    c.text(400, 352, u("Свободно на диске: 1235 Мбайт"), Pal::Black, f.ui);
    // Below the visible part: the button row, where the live buttons stand.
    Controls::button(c, HelpButton, u("&Справка"), f.ui);
    Controls::button(c, CancelButton, u("Отмена"), f.ui);
    Controls::button(c, BackButton, u("<< &Назад"), f.ui);
    Controls::button(c, NextButton, u("Ус&тановить"), f.ui, true);
    return c.image();
}

QImage fmPrepear1(const Fonts&)
{
    // Covers page columns 5 to 48 and rows 15 to 55, which holds the whole 32 x 32 icon at (11,
    // 19). No text is drawn, so the fonts go unused.
    Canvas c(QSize(44, 41), QPoint(5, 15));
    c.draw(11, 19, Glyphs::setupIcon());
    return c.image();
}

QImage fmOnExit(const Fonts& f)
{
    Canvas c(QSize(324, 34), QPoint(13, 9));
    c.draw(15, 10, Glyphs::puzzleIcon());
    c.text(59, 19, u("Вы действительно хотите прервать установку Brevix?"), Pal::Black, f.ui);
    return c.image();
}

QImage fmExit(const Fonts& f)
{
    Canvas c(QSize(298, 69), QPoint(12, 10));
    c.draw(14, 12, Glyphs::puzzleIcon());
    constexpr int Left = 56;
    int y = 14;
    c.text(Left, y, u("Установка Brevix отменена."), Pal::Black, f.ui);
    // Two line heights leave one blank line between the sentences.
    y += 2 * f.ui.height();
    const QString later =
        u("Чтобы завершить установку позднее, программу установки надо будет запустить еще раз.");
    // The area's right edge is column 309, so the text may use 309 + 1 - 56 = 254 pixels.
    for (const QString& line : f.ui.wrap(later, c.area().right() + 1 - Left)) {
        c.text(Left, y, line, Pal::Black, f.ui);
        y += f.ui.height();
    }
    return c.image();
}

QImage fmInstall(const Fonts& f)
{
    Canvas c(QSize(371, 121), QPoint(0, 0));
    // The badge is merged into the icon first, covering its lower right part from (14, 14) on.
    const QImage icon = Glyphs::composed(Glyphs::setupIcon(), Glyphs::puzzleIcon(8), QPoint(14, 14));
    c.draw(9, 9, icon);
    c.text(54, 19, u("Идет настройка конфигурации Telvaro Brevix 2000"), Pal::Black, f.ui);
    c.text(9, 75, u("Проверка сценария установки..."), Pal::Black, f.ui);
    Controls::progressBar(c, QRect(9, 94, 266, 18));
    Controls::button(c, QRect(284, 91, 82, 24), u("Отмена"), f.ui, true);
    return c.image();
}

QImage fmReboot(const Fonts& f)
{
    // The picture begins two rows above the page, so page row 0 is image row 2.
    Canvas c(QSize(400, 181), QPoint(0, -2));
    c.draw(12, 18, Glyphs::informationIcon());
    const QString text =
        u("Прежде чем продолжить установку программы Профессиональный выпуск Telvaro Brevix 2000, "
          "необходимо перезагрузить систему.  Нажмите кнопку \"Да\", чтобы сделать это сейчас, "
          "или \"Нет\", чтобы сделать это вручную позже.");
    // The double blank between the sentences survives inside a line but is dropped if a line
    // breaks there.
    const QStringList lines = f.ui.wrap(text, 320);
    int y = 22;
    for (const QString& line : lines) {
        c.text(58, y, line, Pal::Black, f.ui);
        y += f.ui.height();
    }
    Controls::button(c, QRect(81, 149, 82, 24), u("Д&а"), f.ui, true);
    Controls::button(c, QRect(243, 149, 82, 24), u("&Нет"), f.ui);
    return c.image();
}

QImage fmEnd(const Fonts& f)
{
    Canvas c(QSize(301, 94), QPoint(0, 0));
    // The break between the lines is fixed, because each line is centred by itself.
    const QString lines[] = {u("Профессиональный выпуск Telvaro Brevix 2000: работа"),
                             u("программы установки успешно завершена.")};
    int y = 18;
    for (const QString& line : lines) {
        c.text((298 - f.ui.width(line)) / 2, y, line, Pal::Black, f.ui);
        y += f.ui.height();
    }
    Controls::button(c, QRect(109, 65, 81, 24), u("OK"), f.ui, true);
    return c.image();
}

QImage fmFreeSpace(const Fonts& f)
{
    Canvas c(QSize(429, 253), QPoint(0, 0));
    c.draw(14, 16, Glyphs::warningIcon());
    const QString text =
        u("На выделенных томах недостаточно места для установки всех выбранных компонентов.");
    int y = 22;
    // The lines must fit between row 22 and the volume list at row 82.
    for (const QString& line : f.ui.wrap(text, 340)) {
        c.text(60, y, line, Pal::Black, f.ui);
        y += f.ui.height();
    }
    Controls::volumeList(c, QRect(14, 82, 400, 131), f.ui);
    Controls::button(c, QRect(173, 224, 82, 24), u("OK"), f.ui, true);
    return c.image();
}

} // namespace

// Draws everything anew on each call. A new page needs its function above and an entry here under
// its form name.
QVector<Picture> all(const Fonts& f)
{
    return {
        {QStringLiteral("fmPrepear1"), fmPrepear1(f)}, {QStringLiteral("fmOnExit"), fmOnExit(f)},
        {QStringLiteral("fmExit"), fmExit(f)},         {QStringLiteral("fmInstall1"), fmInstall1(f)},
        {QStringLiteral("fmInstall2"), fmInstall2(f)}, {QStringLiteral("fmInstall3"), fmInstall3(f)},
        {QStringLiteral("fmInstall4"), fmInstall4(f)}, {QStringLiteral("fmInstall5"), fmInstall5(f)},
        {QStringLiteral("fmInstall"), fmInstall(f)},   {QStringLiteral("fmReboot"), fmReboot(f)},
        {QStringLiteral("fmEnd"), fmEnd(f)},           {QStringLiteral("fmFreeSpace"), fmFreeSpace(f)},
    };
}

} // namespace Pages
