// platform/secret/api.cpp: the exported C functions over libsecret's
// synchronous password calls. Schemas are built from the attribute names a
// call names (all string attributes); nothing thrown crosses the interface.
#include "lumi_secret.h"

#include <libsecret/secret.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace secret {

namespace {

/// A schema named `name` with the names of `attributes`, flags "don't match
/// the name" off so that only items of this product's schema are found.
bool buildSchema(SecretSchema& schema, const char* name, const lumi_secret_attribute* attributes,
                 int count) {
    // The bound on count also protects the fixed attribute array that the loop below fills. Null
    // attributes are accepted only together with a count of 0.
    if (!name || !*name || count < 0 || count > LUMI_SECRET_MAX_ATTRIBUTES ||
        (count > 0 && !attributes))
        return false;
    // Zeroing the whole struct ends the attribute list: libsecret stops at the first entry with a
    // null name. With count 2, entries 0 and 1 are filled and entry 2 stays null.
    schema = SecretSchema{};
    // The schema borrows this pointer and the attribute names, so the caller's strings must stay
    // alive for as long as the schema is used.
    schema.name = name;
    schema.flags = SECRET_SCHEMA_NONE;
    for (int i = 0; i < count; ++i) {
        // An empty value is accepted, an empty name is not. On a failure here the schema is left
        // half filled, so callers must drop it when the result is false.
        if (!attributes[i].name || !*attributes[i].name || !attributes[i].value)
            return false;
        schema.attributes[i].name = attributes[i].name;
        schema.attributes[i].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    }
    return true;
}

// Call this only after buildSchema has accepted the same arguments, because neither the count nor
// the pointers are checked here.
GHashTable* attributeTable(const lumi_secret_attribute* attributes, int count) {
    // Without destroy functions the table owns no strings: unreferencing it frees only the table.
    // A repeated attribute name keeps the last value, since keys are compared by content.
    GHashTable* table = g_hash_table_new(g_str_hash, g_str_equal);
    for (int i = 0; i < count; ++i)
        g_hash_table_insert(table, const_cast<char*>(attributes[i].name),
                            const_cast<char*>(attributes[i].value));
    return table;
}

/// The code of a libsecret error (consumed).
int codeOf(GError* error) {
    // No error maps to success, so store and clear can hand over their error pointer without
    // testing it first.
    if (!error)
        return LUMI_SECRET_OK;
    int code = LUMI_SECRET_E_FAILED;
    // Only the error domain decides. Bus, I/O and process launch errors mean the service was not
    // reached; libsecret's own domain, for example for a locked item, keeps LUMI_SECRET_E_FAILED.
    if (error->domain == G_DBUS_ERROR || error->domain == G_IO_ERROR ||
        error->domain == G_SPAWN_ERROR)
        code = LUMI_SECRET_E_UNAVAILABLE;
    g_error_free(error);
    return code;
}

/// The search schema: only the schema's name counts, with every attribute
/// name of the query.
int searchItems(const char* schemaName, const lumi_secret_attribute* attributes, int count,
                lumi_secret_item_callback callback, void* user) {
    SecretSchema schema;
    if (!buildSchema(schema, schemaName, attributes, count) || !callback)
        return LUMI_SECRET_E_INVALID_ARG;
    GHashTable* query = attributeTable(attributes, count);
    GError* error = nullptr;
    // SECRET_SEARCH_ALL asks for every match instead of just one, SECRET_SEARCH_UNLOCK may make
    // the keyring prompt the user and so block for long, and SECRET_SEARCH_LOAD_SECRETS fetches
    // the secrets together with the items.
    GList* items = secret_password_searchv_sync(
        &schema, query, static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK |
                                                       SECRET_SEARCH_LOAD_SECRETS),
        nullptr, &error);
    g_hash_table_unref(query);
    // Finding nothing is not an error: the list is then null, the loop does not run and the result
    // is LUMI_SECRET_OK without one callback.
    if (error)
        return codeOf(error);
    int result = LUMI_SECRET_OK;
    for (GList* node = items; node; node = node->next) {
        auto* item = static_cast<SecretRetrievable*>(node->data);
        SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, &error);
        // One unreadable item does not end the search. If the second of three fails, the callback
        // still gets the first and third, and the function returns the code of the failure, the
        // last one if there are several.
        if (error) {
            result = codeOf(error);
            // codeOf has freed the error, and GLib requires a null error pointer on entry to the
            // next call.
            error = nullptr;
            continue;
        }
        GHashTable* found = secret_retrievable_get_attributes(item);
        // An item may carry more attributes than the query named, so this is larger than
        // LUMI_SECRET_MAX_ATTRIBUTES. At most 64 pairs are passed on, in the table's unspecified
        // order.
        lumi_secret_attribute pairs[64];
        int pairCount = 0;
        GHashTableIter iter;
        gpointer key, text;
        g_hash_table_iter_init(&iter, found);
        while (pairCount < 64 && g_hash_table_iter_next(&iter, &key, &text)) {
            // libsecret's own bookkeeping attribute is not ours.
            if (g_strcmp0(static_cast<const char*>(key), "xdg:schema") == 0)
                continue;
            pairs[pairCount++] = {static_cast<const char*>(key), static_cast<const char*>(text)};
        }
        // The text is null when the stored value is not plain text. Such an item is passed over
        // without changing the result.
        const char* secretText = value ? secret_value_get_text(value) : nullptr;
        if (secretText)
            callback(pairs, pairCount, secretText, user);
        // The pairs point into this table and the secret text into the value, so both may be
        // released only after the callback has returned.
        g_hash_table_unref(found);
        if (value)
            secret_value_unref(value);
    }
    g_list_free_full(items, g_object_unref);
    return result;
}

}  // namespace

}  // namespace secret

extern "C" {

int lumi_secret_store(const char* schemaName, const lumi_secret_attribute* attributes, int count,
                      const char* label, const char* secret) {
    SecretSchema schema;
    // The parameter hides the namespace of the same name for ordinary use, but a name before :: is
    // looked up only among namespaces and types, so the call still resolves.
    if (!secret::buildSchema(schema, schemaName, attributes, count) || !secret)
        return LUMI_SECRET_E_INVALID_ARG;
    GHashTable* table = secret::attributeTable(attributes, count);
    GError* error = nullptr;
    // The boolean result is not needed, because a failure also sets the error. Without a label the
    // schema name is shown in its place.
    secret_password_storev_sync(&schema, table, SECRET_COLLECTION_DEFAULT,
                                label ? label : schemaName, secret, nullptr, &error);
    g_hash_table_unref(table);
    return secret::codeOf(error);
}

int lumi_secret_lookup(const char* schemaName, const lumi_secret_attribute* attributes, int count,
                       char** secret) {
    SecretSchema schema;
    // A rejected argument leaves *secret untouched; after this check it is null on every failure.
    if (!secret::buildSchema(schema, schemaName, attributes, count) || !secret)
        return LUMI_SECRET_E_INVALID_ARG;
    *secret = nullptr;
    GHashTable* table = secret::attributeTable(attributes, count);
    GError* error = nullptr;
    gchar* found = secret_password_lookupv_sync(&schema, table, nullptr, &error);
    g_hash_table_unref(table);
    // The error must be tested first, because a null result stands both for a failure and for no
    // match.
    if (error)
        return secret::codeOf(error);
    if (!found)
        return LUMI_SECRET_E_NOT_FOUND;
    *secret = new (std::nothrow) char[strlen(found) + 1];
    if (*secret)
        strcpy(*secret, found);
    // The caller gets a copy made with new[], so that lumi_secret_free can release it. libsecret's
    // string has to go back through its own function, which also wipes it.
    secret_password_free(found);
    return *secret ? LUMI_SECRET_OK : -ENOMEM;
}

int lumi_secret_search(const char* schemaName, const lumi_secret_attribute* attributes, int count,
                       lumi_secret_item_callback callback, void* user) {
    // This entry needs a try block because it runs the caller's code; the others use C calls and a
    // non-throwing new.
    try {
        return secret::searchItems(schemaName, attributes, count, callback, user);
    } catch (...) {
        // A callback's exception must not cross the C interface.
        return LUMI_SECRET_E_FAILED;
    }
}

// A count of 0 passes the check, and then the schema name alone narrows what is removed.
int lumi_secret_clear(const char* schemaName, const lumi_secret_attribute* attributes, int count) {
    SecretSchema schema;
    if (!secret::buildSchema(schema, schemaName, attributes, count))
        return LUMI_SECRET_E_INVALID_ARG;
    GHashTable* table = secret::attributeTable(attributes, count);
    GError* error = nullptr;
    // A false result without an error means that nothing matched, which codeOf turns into 0.
    secret_password_clearv_sync(&schema, table, nullptr, &error);
    g_hash_table_unref(table);
    return secret::codeOf(error);
}

// Takes only strings from lumi_secret_lookup, which allocates with new[]; null does nothing.
void lumi_secret_free(char* secret) {
    delete[] secret;
}

const char* lumi_secret_strerror(int code) {
    switch (code) {
    case LUMI_SECRET_OK:
        return "success";
    case LUMI_SECRET_E_UNAVAILABLE:
        return "no keyring service is available";
    case LUMI_SECRET_E_NOT_FOUND:
        return "no such item in the keyring";
    case LUMI_SECRET_E_FAILED:
        return "the keyring refused the request";
    case LUMI_SECRET_E_INVALID_ARG:
        return "invalid argument";
    case -ENOMEM:
        return "out of memory";
    default:
        return "unknown error";
    }
}

}  // extern "C"
