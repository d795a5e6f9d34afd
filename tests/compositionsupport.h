#pragma once

// Shared by the composition area's widget tests: its controls' names, a
// composite chosen with real clicks, the pointer moved over its pictures as
// the windowing system reports it, and the probe's tip read back.
#include "testsupport.h"

#include "areas/composition/SceneMenu.h"
#include "controls/PictureBox.h"
#include "controls/PointerTip.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <array>

namespace composing
{

// The gun buttons, red, green and blue; a gun's button k puts band 3 + k on it.
inline const char *const kGunArrays[3] = {"OptBaRoj", "OptBaVer", "OptBaAzu"};
inline const char *const kBandPictures[3] = {"Image3", "Image4", "Image5"};
inline const QStringList kCompositeNames{"Img345", "Img354", "Img435",
                                         "Img453", "Img534", "Img543"};

inline QString gunButton(int gun, int band)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(kGunArrays[gun])).arg(band);
}

// The band (0, 1, 2 for bands 3, 4, 5) on each gun, red, green and blue, of the
// composite `code`: its hundreds, tens and units.
inline std::array<int, 3> bandsOnGuns(int code)
{
    return {code / 100 - 3, code / 10 % 10 - 3, code % 10 - 3};
}

// The colour the composite `code` of these band pictures has at a pixel: on each
// gun the grey of its band there.
inline QRgb compositePixel(const std::array<QImage, 3> &bands, int code, int x, int y)
{
    const std::array<int, 3> onGun = bandsOnGuns(code);
    return qRgb(qGray(bands[onGun[0]].pixel(x, y)), qGray(bands[onGun[1]].pixel(x, y)),
                qGray(bands[onGun[2]].pixel(x, y)));
}

// Clicks the composition area's selector, the gun buttons of `code` and
// "Composición RGB"; waits for nothing.
inline void chooseComposite(WindowFixture &f, int code)
{
    f.click("Opt_Bot_3");
    const std::array<int, 3> onGun = bandsOnGuns(code);
    for (int gun = 0; gun < 3; ++gun)
        f.click(gunButton(gun, onGun[gun]));
    f.click("BotCompSim");
}

// The composition area with the composite `code` shown and every shown picture drawn.
inline PictureBox *showComposite(WindowFixture &f, int code)
{
    chooseComposite(f, code);
    auto *composite = f.get<PictureBox>(QStringLiteral("Img%1").arg(code));
    if (!composite->isVisible())
        qFatal("composite %d not shown", code);
    QTest::qWait(0);
    for (const char *band : kBandPictures) {
        if (!QTest::qWaitFor([&] { return f.get<PictureBox>(band)->isDecoded(); }))
            qFatal("%s was not drawn", band);
    }
    if (!QTest::qWaitFor([&] { return composite->isDecoded(); }))
        qFatal("the composite was not drawn");
    return composite;
}

// Moves the pointer over the window to a point of `widget`, as the windowing system reports a
// move: the window finds the widget under it and sends the enter and leave events. (Moving
// the cursor itself would not reach the whole window on a small offscreen screen at scale 2.)
inline void pointTo(QWidget *widget, QPoint point)
{
    QWidget *window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, point));
}

// Moves the pointer off every picture, onto the composition area's title.
inline void pointElsewhere(QWidget &window)
{
    QWidget *title = window.findChild<QWidget *>(QStringLiteral("LblSim"));
    if (!title)
        qFatal("no composition title");
    pointTo(title, title->rect().center());
}

// Moves the pointer onto `boxPoint` of a picture, coming from off the pictures.
inline void pointAt(QWidget *picture, QPoint boxPoint)
{
    pointElsewhere(*picture->window());
    pointTo(picture, boxPoint);
}

// The probe's tip, if it is up.
inline QString tipText(const QWidget &window)
{
    const auto *tip = window.findChild<PointerTip *>();
    return tip && tip->isVisible() ? tip->text() : QString();
}

// The area's menu, popped up on its frame; closed by the caller.
inline QMenu *areaMenu(WindowFixture &f)
{
    QWidget *frame = f.get("Frm_Simul");
    return f.window.sceneMenu().popUpMenu(frame->mapToGlobal(QPoint(200, 20)));
}

inline void closeMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTest::qWait(0);
}

// Saves the picture on screen as the teacher does: the save entry of the area's menu, and the
// save dialog answered with `path`. Gives the file name the dialog offered.
inline QString saveFromTheMenu(WindowFixture &f, const QString &path)
{
    QString offered;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        // The name the teacher sees, then a path typed over it.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        offered = name->text();
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept"); // as its button does
    });
    answer.start(10);
    areaMenu(f);
    QAction *save = f.window.sceneMenu().saveAction();
    if (save->isEnabled())
        save->trigger(); // returns once the dialog is answered
    closeMenus();
    return offered;
}

} // namespace composing
