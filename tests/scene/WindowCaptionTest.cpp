// The main window's caption as the window system shows it: the program's name once, then
// the opened type in brackets.
#include "TestSupport.h"
#include "app/AppIdentity.h"
#include "data/DefaultCatalog.h"
#include "model/Catalog.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

// Asks the X server for the atom of a name and waits for the answer; if no reply comes,
// XCB_ATOM_NONE is returned.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The xcb reply is allocated with malloc, so it is released with std::free, which also accepts
    // null.
    std::free(reply);
    return atom;
}

// The title the window manager reads from the window (_NET_WM_NAME).
QString ShownCaption(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Off X11 there is no native interface, and the marker string matches no expected caption, so
    // the checks fail instead of crashing.
    if (!x11)
        return QStringLiteral("<not on X11>");
    xcb_connection_t* connection = x11->connection();
    // Reads up to 1024 32-bit units of the property, asked for as UTF8_STRING.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(window.winId()), Atom(connection, "_NET_WM_NAME"),
        Atom(connection, "UTF8_STRING"), 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    // Without a reply the caption is empty.
    if (!reply)
        return {};
    const QString caption =
        QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    std::free(reply);
    return caption;
}

} // namespace

TEST(WindowCaptionTest, NamesTheProgramOnceAndTheOpenedType) {
    // Every prompt is answered Ok so that no dialog can block the test, and the previous handler
    // is put back at the end.
    const Prompt::Handler previous =
        Prompt::SetHandler([](const PromptRequest&) { return QMessageBox::Ok; });
    SetApplicationIdentity();
    Catalog catalog;
    catalog.SetRows(DefaultCatalogRows());
    TMainForm::Setup setup;
    setup.appPath = testsupport::MakeScratchDir(QStringLiteral("caption"));
    setup.catalog = &catalog;
    setup.startWatchdog = false;
    {
        // The window lives in its own scope so it is destroyed before the prompt handler is
        // restored.
        TMainForm w(setup);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(ShownCaption(w), "Древар");
        w.Controller().PrepareBox("I-1", true, false);
        EXPECT_EQ(ShownCaption(w), "Древар (\"Тип I-1\")");
    }
    Prompt::SetHandler(previous);
}
