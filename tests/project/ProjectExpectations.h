#pragma once

#include "project/Project.h"

#include <gtest/gtest.h>

// Every stored field, one by one so that a mismatch names the field; Untouched is not stored.
inline void ExpectSameStoredFields(
    const brindlecast::Project& actual, const brindlecast::Project& expected)
{
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.ActionType, expected.ActionType);
    EXPECT_EQ(actual.FrameRate, expected.FrameRate);
    EXPECT_EQ(actual.ImageDelay, expected.ImageDelay);
    EXPECT_EQ(actual.Link, expected.Link);
    EXPECT_EQ(actual.Target, expected.Target);
    EXPECT_EQ(actual.Output, expected.Output);
    EXPECT_EQ(actual.Images, expected.Images);
    EXPECT_EQ(actual.BackgroundColor, expected.BackgroundColor);
    EXPECT_EQ(actual.BrowserAnimation, expected.BrowserAnimation);
    EXPECT_EQ(actual.ExactTiming, expected.ExactTiming);
}

inline void ExpectSameRecord(
    const brindlecast::Project& actual, const brindlecast::Project& expected)
{
    ExpectSameStoredFields(actual, expected);
    EXPECT_EQ(actual.Untouched, expected.Untouched);
}

// A record unlike the defaults in every field, to show what an operation left alone.
inline brindlecast::Project DistinctRecord()
{
    brindlecast::Project record;
    record.Name = "/home/ann/earlier.imx";
    record.ActionType = 2;
    record.FrameRate = 30;
    record.ImageDelay = 5;
    record.Untouched = false;
    record.Link = "http://earlier.example/";
    record.Target = "_self";
    record.Output = "/home/ann/earlier.swf";
    record.Images = { "/home/ann/one.gif", "/home/ann/two.jpg" };
    record.BackgroundColor = 255;
    record.BrowserAnimation = true;
    record.ExactTiming = true;
    return record;
}
