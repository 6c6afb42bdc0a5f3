#include "toolkit/Screen.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

int ScreenWidth() {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int ScreenHeight() {
    return QGuiApplication::primaryScreen()->geometry().height();
}

namespace {

// The window manager's frame, asked of it before any window is mapped (the EWMH request for frame extents):
// the manager answers by setting _NET_FRAME_EXTENTS on the window asked about, usually within a millisecond.
// Without a manager there is no frame and nothing to ask. The answer arrives as an X event, which Qt hands
// to native event filters on the thread that waits for it.
class TFrameExtentsQuestion : public QAbstractNativeEventFilter {
  public:
    TFrameExtentsQuestion(xcb_connection_t* To, xcb_window_t About, xcb_atom_t Property)
        : Connection(To), Window(About), Extents(Property) {}

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
        if (Type != "xcb_generic_event_t") return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* Change = static_cast<const xcb_property_notify_event_t*>(Message);
        if (Change->window == Window && Change->atom == Extents) Loop.quit();
        return false;
    }

    // Blocks in an event loop until the answer or the deadline; false when none came.
    bool Ask(xcb_window_t Root, xcb_atom_t Request, int TimeoutMs) {
        xcb_client_message_event_t Message{};
        Message.response_type = XCB_CLIENT_MESSAGE;
        Message.format = 32;
        Message.window = Window;
        Message.type = Request;
        xcb_send_event(Connection, 0, Root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&Message));
        xcb_flush(Connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(TimeoutMs, &Loop, [this] {
            TimedOut = true;
            Loop.quit();
        });
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
        QCoreApplication::instance()->removeNativeEventFilter(this);
        return !TimedOut;
    }

  private:
    xcb_connection_t* Connection;
    xcb_window_t Window;
    xcb_atom_t Extents;
    QEventLoop Loop;
    bool TimedOut = false;
};

xcb_atom_t AtomOf(xcb_connection_t* Connection, const char* Name) {
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr);
    const xcb_atom_t Atom = Reply != nullptr ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(Reply);
    return Atom;
}

// The 32-bit values of a window's property, empty when it has none.
std::vector<uint32_t> PropertyOf(xcb_connection_t* Connection, xcb_window_t Window, xcb_atom_t Name,
                                 xcb_atom_t Type) {
    xcb_get_property_reply_t* Reply = xcb_get_property_reply(
        Connection, xcb_get_property(Connection, 0, Window, Name, Type, 0, 1024), nullptr);
    std::vector<uint32_t> Values;
    if (Reply != nullptr && Reply->type == Type && Reply->format == 32) {
        const auto* Data = static_cast<const uint32_t*>(xcb_get_property_value(Reply));
        Values.assign(Data, Data + xcb_get_property_value_length(Reply) / 4);
    }
    std::free(Reply);
    return Values;
}

// What the X window manager tells of itself: whether one runs, and whether it answers frame questions.
struct TWindowManager {
    bool Running = false;
    bool TellsFrames = false;
    // Set when a question went unanswered: later ones would wait in vain too.
    bool Silent = false;
};

TWindowManager WindowManagerOf(xcb_connection_t* Connection, xcb_window_t Root) {
    TWindowManager Manager;
    const xcb_atom_t Check = AtomOf(Connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> Child = PropertyOf(Connection, Root, Check, XCB_ATOM_WINDOW);
    // A manager that ended leaves its property on the root behind, naming a window that is gone.
    if (Child.size() != 1 || PropertyOf(Connection, Child[0], Check, XCB_ATOM_WINDOW) != Child)
        return Manager;
    Manager.Running = true;
    const xcb_atom_t Request = AtomOf(Connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> Supported =
        PropertyOf(Connection, Root, AtomOf(Connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    Manager.TellsFrames = std::find(Supported.begin(), Supported.end(), Request) != Supported.end();
    return Manager;
}

QMargins AskWindowManager(Qt::WindowFlags Flags) {
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (X11 == nullptr || X11->connection() == nullptr) return {};
    xcb_connection_t* Connection = X11->connection();
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    static const TWindowManager Found = WindowManagerOf(Connection, Root);
    static TWindowManager Manager = Found;
    if (!Manager.Running || !Manager.TellsFrames || Manager.Silent) return {};

    // The frame depends on the kind of window, which Qt gives the X window as properties when it makes it;
    // the window itself is never shown.
    QWidget Asked(nullptr, Flags);
    const auto Window = static_cast<xcb_window_t>(Asked.winId());
    const xcb_atom_t Extents = AtomOf(Connection, "_NET_FRAME_EXTENTS");
    TFrameExtentsQuestion Question(Connection, Window, Extents);
    if (!Question.Ask(Root, AtomOf(Connection, "_NET_REQUEST_FRAME_EXTENTS"), 200)) {
        Manager.Silent = true;
        return {};
    }
    const std::vector<uint32_t> Sides = PropertyOf(Connection, Window, Extents, XCB_ATOM_CARDINAL);
    if (Sides.size() != 4) return {};
    // left, right, top, bottom
    return QMargins(static_cast<int>(Sides[0]), static_cast<int>(Sides[2]), static_cast<int>(Sides[1]),
                    static_cast<int>(Sides[3]));
}

} // namespace

QMargins FrameMargins(Qt::WindowFlags Flags) {
    static std::map<Qt::WindowFlags::Int, QMargins> Known;
    const auto Found = Known.find(Flags.toInt());
    if (Found != Known.end()) return Found->second;

    QMargins Margins;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        Margins = AskWindowManager(Flags);
    } else {
        // Other platforms know their frames without a window manager; the offscreen one draws a fake frame
        // unless told not to.
        QWidget Asked(nullptr, Flags);
        Asked.winId();
        Margins = Asked.windowHandle()->frameMargins();
    }
    Known[Flags.toInt()] = Margins;
    return Margins;
}

void InstallFontSubstitutions() {
    static bool Installed = false;
    if (Installed) return;
    Installed = true;
    QFont::insertSubstitution(MsSansSerif, QStringLiteral("Liberation Sans"));
}

QFont MakeFont(const QString& Name, int PointSize, bool Bold) {
    QFont Font(Name);
    Font.setPointSize(PointSize > 0 ? PointSize : 1);
    Font.setBold(Bold);
    return Font;
}

int PointsToPixels(int PointSize) {
    const double Dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    return static_cast<int>(std::lround(PointSize * Dpi / 72.0));
}

namespace Colours {

QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

QColor ButtonShadow() {
    return QApplication::palette().color(QPalette::Dark);
}

QColor Window() {
    return QApplication::palette().color(QPalette::Base);
}

} // namespace Colours
