// A timed best-sale campaign: which pack it sells and for how many days.
#pragma once

#include <string>

struct DataBestSale {
    std::string outOfDate;
    int type = 0;
    int typeDevice = 0;
    int totalDaySale = 1;
};
