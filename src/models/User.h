#pragma once

namespace models {

class ItemDatabase;
struct StoreItem;
class UserProfile;

/// The person at the controls: their profile, and the items that they may come to own.
class User {
public:
    User(const ItemDatabase& itemDB, UserProfile& profile) : _itemDB(itemDB), _profile(profile) {}

    /// Lets the profile save itself.
    void update(double deltaTime);
    /// Does nothing while the profile has no `MultiplayerModule`.
    void buyStoreItem(const StoreItem& storeItem, bool equipItems = false);

    const ItemDatabase& itemDB() const { return _itemDB; }
    UserProfile& profile() const { return _profile; }

private:
    const ItemDatabase& _itemDB;
    UserProfile& _profile;
};

} // namespace models
