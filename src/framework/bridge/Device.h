#pragma once

#include <string>
#include <string_view>

/// What the game can learn about the device, and the store that it came from. No answer reads as no, 0 or "".
namespace mirel::QXUtils {

// Each is asked for until the host names it, and then kept.
std::string getDeviceType();
std::string getPlatformStoreName();
std::string getVarnokChannel();

/// With the suffix that the store's channel wants.
std::string getFullPackageName(std::string_view package);

// These three keep their first result.
bool isIPhone5();
bool isLowPerformanceDevice();
bool isIosLowPerformanceDevice();

bool isSmallScreen();
bool isIosLowPerformanceDeviceIPad2();
bool isIosLowPerformanceDeviceIPad2Mini1();

std::string getDeviceOSFullname();
std::string getHarborBIStyleDeviceType();
std::string getLocalizedString(std::string_view key);
int getSystemUptime();
bool isNetworkAvailable();
bool isWifiNetworkAvailable();
/// Offers the back key to the host; true when it took it.
bool backPressed();

// No host of this platform is asked about these.
int getDeviceOSVersion();
std::string getDeviceOrientation();
std::string getStatusBarOrientation();
bool isIosRetina();
int getIOSDisplayScaleTimes();
std::string getSystemLanguage();

} // namespace mirel::QXUtils
