// Simulation files for the tests, written with the program's own writer.
#pragma once

#include "common/recording_main_window.h"
#include "core/default_simulation.h"
#include "core/simulation.h"
#include "core/simulation_file.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace zorv::testing {

// A simulation of the default feed and one default group per name.
inline void WriteSimulationFile(const std::string& path, std::initializer_list<const char*> groups,
                                const std::string& comments = {})
{
    Simulation s;
    RecordingMainWindow window;
    CreateDefaultSimulation(s, window);
    s.AnimalGroupsCollection.clear();
    for (const char* name : groups) {
        AnimalGroupPtr group = DefaultAnimalGroup(s.FeedsCollection);
        group->Name = name;
        s.AnimalGroupsCollection.add(name, group);
    }
    s.SimulationComments = comments;
    s.SimulationName = "test";
    ASSERT_TRUE(SaveSimulationFile(s, path).written());
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray FileContents(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zorv::testing
