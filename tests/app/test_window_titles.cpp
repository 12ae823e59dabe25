// The titles of the program's windows as the desktop shows them: the program itself runs on an
// X display of its own (Xvfb), and the titles are read back from the X server.
#include "TestWorld.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// An X server for one test, on the first free display.
class XDisplay {
public:
    XDisplay()
    {
        // With -displayfd 1 the server picks a free display itself and writes its number to
        // standard output once it is ready for clients.
        server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
        QByteArray number;
        // The number may arrive in pieces, so reading goes on until the line end: "3\n" becomes
        // ":3". Each wait lasts at most ten seconds, and a server that fails to start ends the
        // loop with nothing read.
        while (!number.endsWith('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        name = ":" + QString::fromLatin1(number.trimmed());
        // xcb_connect returns an object even when it fails, and that object must still be
        // disconnected. So the pointer is kept for the destructor, and the empty name alone
        // reports the failure.
        connection = xcb_connect(name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection))
            name.clear();
    }
    ~XDisplay()
    {
        // The connection is closed while its server is still running; only then is the server
        // stopped.
        if (connection)
            xcb_disconnect(connection);
        server.terminate();
        server.waitForFinished(5000);
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    QString name;  // ":3"; empty when no server could be started

    // The titles (_NET_WM_NAME) of the top-level windows shown, sorted.
    QStringList shownTitles() const
    {
        const xcb_atom_t title = atom("_NET_WM_NAME");
        const xcb_atom_t utf8 = atom("UTF8_STRING");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        QStringList titles;
        // No window manager is started on this display to wrap windows in frames, so the program's
        // top-level windows are direct children of the root.
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (!tree)
            return titles;
        const xcb_window_t* windows = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            // A window can vanish between the tree query and this request; the reply is then null
            // and the window is skipped. Replies belong to the caller and are released with free.
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, windows[i]), nullptr);
            const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (!shown)
                continue;
            // The length is counted in units of four bytes, so up to 4096 bytes of title are read.
            // A visible window without this property adds an empty title, which makes the
            // comparison fail.
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, windows[i], title, utf8, 0, 1024), nullptr);
            if (property)
                titles.append(QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property)),
                                                xcb_get_property_value_length(property)));
            std::free(property);
        }
        std::free(tree);
        // The server lists windows in stacking order, which can vary; sorting gives the test a
        // fixed order, and the expected lists must be written in it.
        titles.sort();
        return titles;
    }

private:
    xcb_atom_t atom(const char* atomName) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(atomName)), atomName), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    QProcess server;
    xcb_connection_t* connection = nullptr;
};

} // namespace

class WindowTitlesTest : public QObject {
    Q_OBJECT
private slots:
    void titlesAreTheWindowsOwnTexts_data()
    {
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<QStringList>("titles");
        // An empty data folder must lead to the setup window alone.
        QTest::newRow("first run") << false << QStringList({"初始设置"});
        QTest::newRow("login") << true << QStringList({"用户登录", "蓝麓商店管理系统"});
    }

    // The desktop shows each window's own title, with nothing of the program's added to it.
    void titlesAreTheWindowsOwnTexts()
    {
        QFETCH(bool, withStore);
        QFETCH(QStringList, titles);
        TestWorld world;
        QTemporaryDir freshFolder;
        XDisplay display;
        QVERIFY2(!display.name.isEmpty(), "Xvfb could not be started");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", display.name);
        // Only the data folder separates the two rows: the prepared store of the TestWorld or an
        // empty folder.
        environment.insert("STORE_DATA_DIR", withStore ? world.dataFolder() : freshFolder.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(STORE_PROGRAM);
        // Runs on a failed check too, since that returns early. Declared after the display, it
        // ends the program before the X server goes away.
        const auto end = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });
        QVERIFY(program.waitForStarted());
        // The windows appear some time after the process starts, so the titles are read again
        // until they match or thirty seconds have passed.
        QTRY_COMPARE_WITH_TIMEOUT(display.shownTitles(), titles, 30000);
    }
};

QTEST_MAIN(WindowTitlesTest)
#include "test_window_titles.moc"
