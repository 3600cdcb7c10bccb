/*
 * Passes the login button and invitations on to SocialLogin, and answers everything else with an
 * empty body or a fixed false, 0 or empty string, whatever the arguments.
 */
#include "shop/analytics/fb_manager.h"
#include "social/login/social_login.h"

bool FBManager::HavePublishActions() {
    return false;
}
void FBManager::OnLoginClick(Outcome actionOnClick) {
    // The callback is moved on, so actionOnClick must not be used after this call.
    SocialLogin::Login(std::move(actionOnClick));
}
void FBManager::login() {}
void FBManager::LoginPushlishAction(Outcome) {}
void FBManager::getinfo(Outcome) {}
void FBManager::OnCheckSyncCallback(const SyncData&, bool, Outcome) {}
void FBManager::PutEventFB(std::string_view, float, const EventParameters&) {}
void FBManager::PushPurchaseEventFB(float, std::string_view, std::string_view, std::string_view) {}
void FBManager::AppsFlyerTrackEvent(std::string_view) {}
void FBManager::shareMessage(int, int) {}
void FBManager::Invitefriend() {
    SocialLogin::Invite();
}
void FBManager::addfriend(const Friends&) {}
int FBManager::EndCode() {
    return 0;
}
int FBManager::Convert2to10(std::string_view) {
    return 0;
}
std::string FBManager::Convert10to2(int, int) {
    return {};
}
