# Test certificates made when the build makes what uses them, not by each test or run: a
# throw-away authority and a server certificate it signed for 127.0.0.1 and localhost
# (scripts/make-test-ca.sh). A build tree may be kept for years and these never leave it, so they
# stay valid for ten.
function(tallyfin_add_test_certificates target folder)
    set(files ${folder}/ca.pem ${folder}/server.pem ${folder}/server.key)
    add_custom_command(OUTPUT ${files}
        COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/make-test-ca.sh ${folder} 3650
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-test-ca.sh
        COMMENT "Making test certificates in ${folder}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${files})
endfunction()
