#include "toolkit/WaylandBuffers.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

constexpr char ChoiceVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

QtMessageHandler Previous = nullptr;

// Qt reports the integration it was asked for as missing and lists the ones it has.
void WithoutBufferChatter(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Context.category != nullptr && qstrcmp(Context.category, "qt.qpa.wayland") == 0 &&
        (Message.startsWith(QLatin1String("Failed to load client buffer integration")) ||
         Message.startsWith(QLatin1String("Available client buffer integrations"))))
        return;
    if (Previous != nullptr)
        Previous(Type, Context, Message);
    else
        std::fputs(qPrintable(qFormatLogMessage(Type, Context, Message) + u'\n'), stderr);
}

} // namespace

void UseSharedMemoryBuffersOnWayland() {
    if (qEnvironmentVariableIsSet(ChoiceVariable)) return;
    // No such integration exists, so Qt loads none and every window uses shared memory.
    qputenv(ChoiceVariable, QByteArrayLiteral("none"));
    Previous = qInstallMessageHandler(WithoutBufferChatter);
}
