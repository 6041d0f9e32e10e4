/*
 * Builds the update's texts for the user, each translated in the "zev" context, with paths filled
 * in through arg.
 */
#include "firmware/FirmwareMessages.h"

#include "link/Protocol.h"

#include <QCoreApplication>

namespace zev::firmware {

QString OnlyImageFilesText()
{
    return QCoreApplication::translate("zev", "Only binary files ending with \".bin\" or \".bld\" are allowed.");
}

QString UnreadableImageText(const QString& path)
{
    // Only this text shortens the path, to at most 30 characters.
    return QCoreApplication::translate("zev", "Unable to read binary file \"%1\".").arg(ShortenedPath(path, 30));
}

QString MissingImageText(const QString& path)
{
    return QCoreApplication::translate("zev", "The binary file \"%1\" does not exist. Please select an existing file.")
        .arg(path);
}

QString CancelProgrammingQuestion()
{
    // One string spans the literals, and the blank line separates the explanation from the
    // question.
    return QCoreApplication::translate("zev",
                                       "The firmware is being transferred to the device. If you cancel now, the "
                                       "update is aborted and the device may stay in its firmware update mode until "
                                       "you repeat the update.\n\n"
                                       "Do you want to cancel the update?");
}

QString NoResponseText()
{
    return QCoreApplication::translate("zev", "No response from the device. Please try again.");
}

QString SendFailedText()
{
    return QCoreApplication::translate("zev", "Unable to send binary data.");
}

QString ReceiveFailedText()
{
    return QCoreApplication::translate("zev", "Unable to receive response from device.");
}

QString NoValidPortText()
{
    return QCoreApplication::translate("zev", "Unable to find any valid COM port.");
}

QString CannotOpenPortText()
{
    return QCoreApplication::translate("zev", "Unable to open COM port.");
}

// FirmwarePorts returns this text for PortOpenResult::No230400.
QString No230400Text()
{
    return QCoreApplication::translate("zev", "The specified COM port does not support 230400 baud.");
}

QString InternalErrorText()
{
    // The call is qualified because an unqualified call here would find this same function and
    // recurse.
    return zev::InternalErrorText();
}

QString CompleteTitle()
{
    return QCoreApplication::translate("zev", "Firmware Update Complete");
}

QString CompleteText()
{
    return QCoreApplication::translate("zev",
                                       "The binary file has been successfully transferred and programmed on the device.");
}

QString ShortenedPath(const QString& path, int length)
{
    // Paths that already fit come back unchanged.
    if (path.size() <= length)
        return path;
    // Keep the end, which holds the file's own name.
    const QString ellipsis = QStringLiteral("...");
    // The head gets a third of the remaining characters and the tail gets the rest, so the file
    // name at the end survives. With 40 characters and length 30, tail is 27 and head is 9: the
    // result is 9 leading characters, "..." and the last 18, 30 in all.
    const int tail = length - int(ellipsis.size());
    const int head = tail / 3;
    return path.left(head) + ellipsis + path.right(tail - head);
}

} // namespace zev::firmware
