#include "toolkit/Screen.h"

#include "toolkit/Palette.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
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
#include <memory>
#include <optional>
#include <vector>

int ScreenWidth() {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int ScreenHeight() {
    return QGuiApplication::primaryScreen()->geometry().height();
}

int FreeScreenWidth() {
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

namespace {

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
    xcb_atom_t Request = XCB_ATOM_NONE;
    xcb_atom_t Extents = XCB_ATOM_NONE;
};

TWindowManager WindowManagerOf(xcb_connection_t* Connection, xcb_window_t Root) {
    TWindowManager Manager;
    const xcb_atom_t Check = AtomOf(Connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> Child = PropertyOf(Connection, Root, Check, XCB_ATOM_WINDOW);
    // A manager that ended leaves its property on the root behind, naming a window that is gone.
    if (Child.size() != 1 || PropertyOf(Connection, Child[0], Check, XCB_ATOM_WINDOW) != Child)
        return Manager;
    Manager.Running = true;
    Manager.Request = AtomOf(Connection, "_NET_REQUEST_FRAME_EXTENTS");
    Manager.Extents = AtomOf(Connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> Supported =
        PropertyOf(Connection, Root, AtomOf(Connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    Manager.TellsFrames = std::find(Supported.begin(), Supported.end(), Manager.Request) != Supported.end();
    return Manager;
}

constexpr int AnswerLimitMs = 200;

// The frame depends on the kind of window, which Qt gives the X window as properties when it makes it, and
// on whether its size is fixed, as every window of the program's is: managers draw no resize handles then.
xcb_window_t AskedWindow(QWidget& Asked) {
    Asked.setFixedSize(64, 64);
    return static_cast<xcb_window_t>(Asked.winId());
}

// The window manager's frame for one kind of window, asked of it before any window of that kind is mapped
// (the EWMH request for frame extents): the manager answers by setting _NET_FRAME_EXTENTS on a window of
// that kind that is never shown, usually within a millisecond or two. The question goes out when a window
// starts being made and the answer is taken when its layout needs it, so the manager answers while the
// window's controls are made. The answer arrives as an X event, which Qt hands to native event filters on
// the thread that waits for it.
class TFrameExtentsQuestion : public QAbstractNativeEventFilter {
  public:
    TFrameExtentsQuestion(xcb_connection_t* To, xcb_window_t Root, const TWindowManager& Manager,
                          Qt::WindowFlags Flags)
        : Connection(To), Asked(nullptr, Flags), Window(AskedWindow(Asked)), Extents(Manager.Extents) {
        xcb_client_message_event_t Message{};
        Message.response_type = XCB_CLIENT_MESSAGE;
        Message.format = 32;
        Message.window = Window;
        Message.type = Manager.Request;
        QCoreApplication::instance()->installNativeEventFilter(this);
        xcb_send_event(Connection, 0, Root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&Message));
        xcb_flush(Connection);
        Clock.start();
    }
    ~TFrameExtentsQuestion() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    TFrameExtentsQuestion(const TFrameExtentsQuestion&) = delete;
    TFrameExtentsQuestion& operator=(const TFrameExtentsQuestion&) = delete;

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override {
        if (Type != "xcb_generic_event_t") return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* Change = static_cast<const xcb_property_notify_event_t*>(Message);
        if (Change->window == Window && Change->atom == Extents) {
            Answered = true;
            Loop.quit();
        }
        return false;
    }

    // The frame, waiting in an event loop for it until the limit after the question was asked; nothing
    // when no answer came by then.
    std::optional<QMargins> Answer(int LimitMs) {
        // Answered while the window was being made, with the event still queued: no need to wait for it.
        std::vector<uint32_t> Sides = PropertyOf(Connection, Window, Extents, XCB_ATOM_CARDINAL);
        if (Sides.size() != 4 && !Answered) {
            const auto Left = static_cast<int>(LimitMs - Clock.elapsed());
            if (Left > 0) {
                QTimer::singleShot(Left, &Loop, &QEventLoop::quit);
                Loop.exec(QEventLoop::ExcludeUserInputEvents);
            }
            if (!Answered) return std::nullopt;
            Sides = PropertyOf(Connection, Window, Extents, XCB_ATOM_CARDINAL);
        }
        if (Sides.size() != 4) return QMargins();
        // left, right, top, bottom
        return QMargins(static_cast<int>(Sides[0]), static_cast<int>(Sides[2]), static_cast<int>(Sides[1]),
                        static_cast<int>(Sides[3]));
    }

  private:
    xcb_connection_t* Connection;
    QWidget Asked;
    xcb_window_t Window;
    xcb_atom_t Extents;
    QElapsedTimer Clock;
    QEventLoop Loop;
    bool Answered = false;
};

// Questions asked ahead, by kind of window, until their answers are taken. Those never taken go when the
// application ends, while their windows can still be destroyed.
std::map<Qt::WindowFlags::Int, std::unique_ptr<TFrameExtentsQuestion>> Pending;

void ForgetPendingQuestions() {
    Pending.clear();
}

xcb_connection_t* XConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 != nullptr ? X11->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* Connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
}

TWindowManager& WindowManager(xcb_connection_t* Connection) {
    static TWindowManager Manager = WindowManagerOf(Connection, RootOf(Connection));
    return Manager;
}

// Null when there is no manager to ask, or it does not answer.
std::unique_ptr<TFrameExtentsQuestion> Ask(xcb_connection_t* Connection, Qt::WindowFlags Flags) {
    const TWindowManager& Manager = WindowManager(Connection);
    if (!Manager.Running || !Manager.TellsFrames || Manager.Silent) return nullptr;
    return std::make_unique<TFrameExtentsQuestion>(Connection, RootOf(Connection), Manager, Flags);
}

std::map<Qt::WindowFlags::Int, QMargins> Known;

// Under Wayland the frame is the decoration Qt draws itself on the window's surface (or none, where the
// compositor decorates windows), and Qt makes it only when the window is shown. A bare window of the kind is
// shown and destroyed at once: it never gets any content, so the compositor never maps it, and as a plain
// QWindow it is no window that a screen reader lists.
QMargins DecorationOf(Qt::WindowFlags Flags) {
    QWindow Asked;
    Asked.setFlags(Flags);
    Asked.resize(64, 64);
    Asked.show();
    return Asked.frameMargins();
}

} // namespace

bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void AskFrameMarginsAhead(Qt::WindowFlags Flags) {
    xcb_connection_t* Connection = XConnection();
    if (Connection == nullptr || Known.count(Flags.toInt()) != 0 || Pending.count(Flags.toInt()) != 0) return;
    auto Question = Ask(Connection, Flags);
    if (!Question) return;
    if (Pending.empty()) qAddPostRoutine(ForgetPendingQuestions);
    Pending[Flags.toInt()] = std::move(Question);
}

QMargins FrameMargins(Qt::WindowFlags Flags) {
    const auto Found = Known.find(Flags.toInt());
    if (Found != Known.end()) return Found->second;

    QMargins Margins;
    if (xcb_connection_t* Connection = XConnection()) {
        std::unique_ptr<TFrameExtentsQuestion> Question;
        if (const auto Asked = Pending.find(Flags.toInt()); Asked != Pending.end()) {
            Question = std::move(Asked->second);
            Pending.erase(Asked);
        } else {
            Question = Ask(Connection, Flags);
        }
        if (Question) {
            const std::optional<QMargins> Answer = Question->Answer(AnswerLimitMs);
            if (Answer)
                Margins = *Answer;
            else
                WindowManager(Connection).Silent = true;
        }
    } else if (CompositorPlacesWindows()) {
        Margins = DecorationOf(Flags);
    } else if (QGuiApplication::platformName() != QLatin1String("xcb")) {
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
    QFont::insertSubstitution(TimesNewRoman, QStringLiteral("Liberation Serif"));
}

QString InstalledFamily(const QString& Name) {
    InstallFontSubstitutions();
    static QHash<QString, QString> Answers;
    const auto Known = Answers.constFind(Name);
    if (Known != Answers.cend()) return *Known;
    const QStringList Installed = QFontDatabase::families();
    QString Family;
    for (const QString& Candidate : QStringList(Name) + QFont::substitutes(Name)) {
        const auto Found = std::find_if(Installed.cbegin(), Installed.cend(), [&](const QString& Face) {
            return Face.compare(Candidate, Qt::CaseInsensitive) == 0;
        });
        if (Found != Installed.cend()) {
            Family = *Found;
            break;
        }
    }
    // Neither the face nor its twin: whatever Qt itself falls back to, found the slow way once.
    if (Family.isEmpty()) Family = QFontInfo(QFont(Name)).family();
    Answers.insert(Name, Family);
    return Family;
}

QFont MakeFont(const QString& Name, int PointSize, bool Bold) {
    QFont Font(InstalledFamily(Name));
    Font.setPointSize(PointSize > 0 ? PointSize : 1);
    Font.setBold(Bold);
    return WithAllPropertiesSet(Font);
}

int PointsToPixels(int PointSize) {
    const double Dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    return static_cast<int>(std::lround(PointSize * Dpi / 72.0));
}

namespace Colours {

QColor ButtonFace() {
    return ProgramPalette().color(QPalette::Button);
}

QColor ButtonShadow() {
    return ProgramPalette().color(QPalette::Dark);
}

QColor Window() {
    return ProgramPalette().color(QPalette::Base);
}

} // namespace Colours
