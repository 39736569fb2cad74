/* lumi_secret.h: the desktop keyring (Secret Service, through libsecret) as
 * the product's credential store. Items are named by a schema name and
 * string attributes; the secret is UTF-8 text. Every function returns 0 or a
 * negative code of the table below (negated errno values and codes of our
 * own); lumi_secret_strerror gives its text. Any thread; calls block until
 * the keyring answers. */
#ifndef LUMI_SECRET_H
#define LUMI_SECRET_H

#include "lumi_secret_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LUMI_SECRET_OK 0
/* No keyring service could be reached (no session bus, no daemon). */
#define LUMI_SECRET_E_UNAVAILABLE (-10001)
/* No item matches. */
#define LUMI_SECRET_E_NOT_FOUND (-10002)
/* The keyring refused or failed the request (locked, denied, ...). */
#define LUMI_SECRET_E_FAILED (-10003)
/* A null or empty name, or more than LUMI_SECRET_MAX_ATTRIBUTES attributes. */
#define LUMI_SECRET_E_INVALID_ARG (-10004)

#define LUMI_SECRET_MAX_ATTRIBUTES 8

typedef struct lumi_secret_attribute {
    const char *name;
    const char *value;
} lumi_secret_attribute;

/* Called once per found item with its attributes and secret; both are valid
 * only during the call. */
typedef void (*lumi_secret_item_callback)(const lumi_secret_attribute *attributes, int count,
                                          const char *secret, void *user);

/* Stores (or replaces) the item of `schema` with exactly these attributes. */
LUMI_SECRET_EXPORT int lumi_secret_store(const char *schema, const lumi_secret_attribute *attributes, int count,
                      const char *label, const char *secret);

/* The secret of the item matching the attributes, in *secret (free it with
 * lumi_secret_free); LUMI_SECRET_E_NOT_FOUND when there is none. */
LUMI_SECRET_EXPORT int lumi_secret_lookup(const char *schema, const lumi_secret_attribute *attributes, int count,
                       char **secret);

/* Calls `callback` for every item of `schema` matching the attributes (zero
 * attributes: every item of the schema). */
LUMI_SECRET_EXPORT int lumi_secret_search(const char *schema, const lumi_secret_attribute *attributes, int count,
                       lumi_secret_item_callback callback, void *user);

/* Removes every item matching the attributes; 0 also when none matched. */
LUMI_SECRET_EXPORT int lumi_secret_clear(const char *schema, const lumi_secret_attribute *attributes, int count);

LUMI_SECRET_EXPORT void lumi_secret_free(char *secret);

/* A static text for a code. */
LUMI_SECRET_EXPORT const char *lumi_secret_strerror(int code);

#ifdef __cplusplus
}
#endif

#endif /* LUMI_SECRET_H */
