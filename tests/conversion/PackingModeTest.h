#pragma once

#include "MovieTestSupport.h"
#include "RecordingHost.h"
#include "project/Project.h"

#include <gtest/gtest.h>

// A packing mode run in a folder of its own, which also serves as the output folder.
class PackingModeTest : public ::testing::Test
{
protected:
    PackingModeTest() { host.outputFolder = folder.withSlash(); }

    TempFolder folder;
    RecordingHost host;
    brindlecast::Project project;
};
