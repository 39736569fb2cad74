# Makes the menu application's signing key: a fresh password (mode 0600) and a PKCS#12 key
# store holding a self-signed RSA key "appcert" whose certificate is the disc-root
# certificate. Run with -DKEYTOOL=<keytool> -DFOLDER=<folder>.
file(MAKE_DIRECTORY ${FOLDER})
file(CHMOD ${FOLDER} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(REMOVE ${FOLDER}/disc.p12 ${FOLDER}/password)
string(RANDOM LENGTH 32 password)
file(WRITE ${FOLDER}/password "${password}")
file(CHMOD ${FOLDER}/password PERMISSIONS OWNER_READ OWNER_WRITE)
execute_process(
  COMMAND ${KEYTOOL} -genkeypair -noprompt -storetype PKCS12 -keystore ${FOLDER}/disc.p12
    -storepass:file ${FOLDER}/password -alias appcert -keyalg RSA -keysize 2048
    -sigalg SHA256withRSA -validity 9125
    -dname "CN=Lumivista disc root 7fff0001, O=Lumivista"
    -ext BasicConstraints:critical=ca:true
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  file(REMOVE ${FOLDER}/disc.p12)
  message(FATAL_ERROR "keytool could not make the menu application's signing key")
endif()
