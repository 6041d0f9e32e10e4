/*
 * Produces an endless stream of GPS sentences that alternate between a position fix (GGA, on even
 * counts) and a recommended minimum record (RMC, on odd counts), with the clock advancing one
 * second per sentence.
 */
#include "NmeaBabble.h"

namespace {

// The checksum of a sentence: XOR of the characters between '$' and '*'.
QByteArray WithChecksum(const QByteArray& body)
{
    unsigned char sum = 0;
    for (char c : body)
        sum ^= static_cast<unsigned char>(c);
    // The XOR sum is written as two uppercase hex digits, padded with a leading zero, so a sum of
    // 0x0A appears as "0A".
    return '$' + body + '*' + QByteArray::number(sum, 16).toUpper().rightJustified(2, '0') + "\r\n";
}

} // namespace

QByteArray NmeaBabble::NextSentence()
{
    const int second = m_second++;
    // Counts become hhmmss text starting at 12:00:00; for example, second 75 gives 120000 + 1*100
    // + 15 = 120115.
    const QByteArray time = QByteArray::number(120000 + (second / 60) * 100 + second % 60);
    if (second % 2 == 0)
        return WithChecksum("GPGGA," + time + ".00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    return WithChecksum("GPRMC," + time + ".00,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
}
