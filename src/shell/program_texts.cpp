/*
 * Defines the fixed texts shown by the about box and the splash screen. It also builds the version
 * caption and a description of the running system as Qt reports it. RunningPlatform gathers the
 * system's name, version and word size, and PlatformText turns them into the lines shown.
 */
#include "shell/program_texts.h"

#include "core/program_version.h"

#include <QSysInfo>

namespace zorv {

const char* const kAboutText =
    "The Zorvan (ZORV) is a computer program for evaluating rations for beef and dairy cattle under specific "
    "conditions of animal type, environmental conditions and feeds available, using the VARNO nutrition "
    "model "
    "(version 5.0) as published in the model's reference article. The model estimates the energy, protein, "
    "amino-acid, mineral and vitamin requirements of the animals and the supply of each from the ration, and "
    "predicts intake, allowable gain and milk, rumen balances and nutrient excretion. Additional information "
    "on "
    "ZORV is available on the program's web site.";

// Paragraphs are separated by CR LF pairs.
const char* const kDisclaimerText =
    "ZORV is provided as it is, without warranty of any kind, either expressed or implied, including but not "
    "limited to the implied warranties of merchantability and fitness for a particular purpose.\r\n\r\n"
    "The predictions of ZORV are estimates from a mathematical model of cattle nutrition. They depend on the "
    "accuracy of the feed analyses, animal descriptions and environmental conditions entered, and they "
    "cannot "
    "take the place of the judgement of a qualified nutritionist who knows the animals, the feeds and the "
    "farm. "
    "Rations should be checked against the animals' performance and health and adjusted where needed.\r\n\r\n"
    "The authors and distributors of ZORV accept no liability for any loss or damage arising from the use of "
    "the "
    "program or of the rations it evaluates or formulates.";

const char* const kLegalNotice = "Zorvan is free software: you can redistribute it and/or modify it under "
                                 "the terms of the GNU General Public "
                                 "License as published by the Free Software Foundation, either version 3 of "
                                 "the License, or (at your option) "
                                 "any later version. It is distributed in the hope that it will be useful, "
                                 "but WITHOUT ANY WARRANTY; without "
                                 "even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR "
                                 "PURPOSE. See the GNU General Public "
                                 "License for more details: <https://www.gnu.org/licenses/>.";

QString VersionCaption()
{
    // Puts "Version " in front of the version text supplied by the core library.
    return QStringLiteral("Version ") + QString::fromStdString(ProgramVersionText());
}

PlatformInfo RunningPlatform()
{
    PlatformInfo platform;
    platform.name = QSysInfo::prettyProductName();
    platform.version = QSysInfo::kernelVersion();
    // The value starts at QSysInfo::WordSize, the pointer width of this build. It is raised to 64
    // when the CPU architecture name contains "64", as in "x86_64" or "arm64", so a 32-bit build
    // on a 64-bit processor still reports 64.
    platform.wordSize = QSysInfo::WordSize;
    const QString arch = QSysInfo::currentCpuArchitecture();
    if (arch.contains(QLatin1String("64")))
        platform.wordSize = 64;
    return platform;
}

// The name line is written only when the name is known. The version line is always written, so an
// empty version still gives "version ". The last line has no trailing newline: a word size of 64
// or more gives "64 bit processor", anything else "32 bit processor".
QString PlatformText(const PlatformInfo& platform)
{
    QString text;
    if (!platform.name.isEmpty())
        text += platform.name + QLatin1Char('\n');
    text += QStringLiteral("version ") + platform.version + QLatin1Char('\n');
    text += platform.wordSize >= 64 ? QStringLiteral("64 bit processor") : QStringLiteral("32 bit processor");
    return text;
}

} // namespace zorv
